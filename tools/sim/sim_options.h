#pragma once

#include <QString>
#include <QStringList>

namespace ventora::sim {

// How a dataset travels inside MobResult (and the legacy payload inside
// AccessResult): as child elements, as escaped text, or each in turn.
enum class DatasetShape { element, text, alternate };

struct SimOptions {
    quint16 port = 0;
    QString certificateFile;
    QString keyFile;
    qint64 idleSeconds = 1800;
    QString dataDirectory;
    QString endpointPath;
    DatasetShape datasetShape = DatasetShape::alternate;
    // --help was given: print this text and stop.
    QString helpText;
};

// Reads the command line; throws std::invalid_argument with a message for the
// user when an option is missing or malformed.
SimOptions parseSimOptions(const QStringList &arguments);

// Folder the certificate script writes to, used when no certificate is given.
QString defaultStateDirectory();

} // namespace ventora::sim

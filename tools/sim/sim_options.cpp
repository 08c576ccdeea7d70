/*
 * Turns the command line into a SimOptions value or throws std::invalid_argument at the first
 * thing it cannot accept. The option declarations carry the default texts, and the checks after
 * parsing convert and range-check them one by one. A request for help returns early with only the
 * help text filled in, so a caller has to look at helpText before it uses the other fields. File
 * paths that were not given are built on the state folder, and the endpoint path falls back to the
 * one in the build's service address.
 */
#include "sim_options.h"

#include "build_config.h"

#include <QCommandLineParser>
#include <QDir>
#include <QUrl>
#include <stdexcept>

namespace ventora::sim {

namespace {

// Being noreturn, it ends every branch that calls it, so the code after a failed check can rely on
// the check having passed.
[[noreturn]] void refuse(const QString &message)
{
    throw std::invalid_argument(message.toStdString());
}

} // namespace

QString defaultStateDirectory()
{
    // An unset variable and one set to nothing both read as empty and lead to the home folder: for
    // /home/u the result is /home/u/.local/state/ventora-sim. The path is only composed here; the
    // folder is not created.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty()) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return base + QStringLiteral("/ventora-sim");
}

SimOptions parseSimOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local stand-in for the Ventora web service (HTTPS on 127.0.0.1)."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port on 127.0.0.1; 0 picks a free port (default 0)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption certificate(
        QStringLiteral("cert"),
        QStringLiteral("Server certificate, PEM (default: the state folder's "
                       "server.crt)."),
        QStringLiteral("file"));
    const QCommandLineOption key(
        QStringLiteral("key"),
        QStringLiteral("Private key of the certificate, PEM (default: the state folder's "
                       "server.key)."),
        QStringLiteral("file"));
    const QCommandLineOption idle(
        QStringLiteral("idle-seconds"),
        QStringLiteral("Seconds without activity after which a session expires; 0 ends "
                       "every session at once (default 1800)."),
        QStringLiteral("seconds"), QStringLiteral("1800"));
    const QCommandLineOption dataDirectory(
        QStringLiteral("data-dir"),
        QStringLiteral("Folder with ler_pt.tsv and operations_pt.tsv to use "
                       "instead of the embedded catalogs."),
        QStringLiteral("folder"));
    const QCommandLineOption path(QStringLiteral("path"),
                                  QStringLiteral("HTTP path of the SOAP endpoint (default: the path of the "
                                                 "build's service address)."),
                                  QStringLiteral("path"));
    const QCommandLineOption shape(
        QStringLiteral("dataset-shape"),
        QStringLiteral("How replies carry their dataset: element, text or alternate "
                       "(default alternate)."),
        QStringLiteral("shape"), QStringLiteral("alternate"));
    parser.addOptions({port, certificate, key, idle, dataDirectory, path, shape});
    // parse() reports a bad option through its return value, whereas process() would print the
    // message and end the program itself. The first element of arguments is taken as the program
    // name and skipped.
    if (!parser.parse(arguments)) {
        refuse(parser.errorText());
    }
    SimOptions options;
    // Help is answered before the values are checked, so --help together with a bad --port still
    // returns the text. An unknown option has already been refused above.
    if (parser.isSet(QStringLiteral("help"))) {
        options.helpText = parser.helpText();
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        refuse(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst()));
    }

    bool ok = false;
    const uint portValue = parser.value(port).toUInt(&ok);
    // The range has to be tested before the cast: 65536 would wrap to 0 in a quint16 and silently
    // mean "pick a free port".
    if (!ok || portValue > 65535) {
        refuse(QStringLiteral("--port must be a number from 0 to 65535."));
    }
    options.port = static_cast<quint16>(portValue);

    const qint64 idleValue = parser.value(idle).toLongLong(&ok);
    // The upper limit is 365 days of 86,400 seconds; 0 is a valid value.
    if (!ok || idleValue < 0 || idleValue > 31'536'000) {
        refuse(QStringLiteral("--idle-seconds must be a number from 0 to 31536000."));
    }
    options.idleSeconds = idleValue;

    const QString state = defaultStateDirectory();
    options.certificateFile =
        parser.isSet(certificate) ? parser.value(certificate) : state + QStringLiteral("/server.crt");
    options.keyFile = parser.isSet(key) ? parser.value(key) : state + QStringLiteral("/server.key");
    options.dataDirectory = parser.value(dataDirectory);

    // An address that fails strict parsing, or has nothing after its host, gives an empty path.
    // The test below turns that into "/", and does the same for an explicitly empty --path.
    options.endpointPath = parser.isSet(path)
                               ? parser.value(path)
                               : QUrl(QString::fromUtf8(ventora::build::apiUrl), QUrl::StrictMode).path();
    if (options.endpointPath.isEmpty()) {
        options.endpointPath = QStringLiteral("/");
    }
    if (!options.endpointPath.startsWith(QLatin1Char('/'))) {
        refuse(QStringLiteral("--path must start with '/'."));
    }

    const QString shapeValue = parser.value(shape);
    if (shapeValue == QStringLiteral("element")) {
        options.datasetShape = DatasetShape::element;
    } else if (shapeValue == QStringLiteral("text")) {
        options.datasetShape = DatasetShape::text;
    } else if (shapeValue == QStringLiteral("alternate")) {
        options.datasetShape = DatasetShape::alternate;
    } else {
        refuse(QStringLiteral("--dataset-shape must be element, text or alternate."));
    }
    return options;
}

} // namespace ventora::sim

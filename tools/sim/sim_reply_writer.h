#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace ventora::sim {

// One dataset row: field names and values in the order written. A field whose
// value is null is left out; an empty (not null) value is written as an empty element.
using SimRow = QList<std::pair<QString, QString>>;

// Writes the service's SOAP replies.
class SimReplyWriter {
public:
    explicit SimReplyWriter(QString serviceNamespace);

    // asText: the payload travels as escaped text inside AccessResult, without a
    // namespace; otherwise as child elements in the service namespace.
    QString accessReply(const QList<SimRow> &records, bool asText) const;
    QString accessRefusal(bool asText) const;
    // asText: the dataset travels as escaped text inside MobResult; otherwise as a
    // child Message element that leaves the service namespace with xmlns="".
    QString mobReply(const QList<SimRow> &rows, bool asText) const;
    QString fault(const QString &faultCode, const QString &faultString) const;

private:
    QString envelope(const QString &body) const;

    QString _serviceNamespace;
};

} // namespace ventora::sim

/*
 * Builds the reply envelopes by joining strings, with no XML writer behind them, so each value has
 * to be escaped at the point where it is inserted. rowsXml turns rows into elements, the access
 * and mob replies wrap those in their result element, and envelope puts the SOAP shell around
 * every reply, faults included.
 */
#include "sim_reply_writer.h"

#include "sim_xml.h"

namespace ventora::sim {

namespace {

// Row and field names are written as they are and must be valid XML names; only values are
// escaped. No rows give an empty string.
QString rowsXml(const QString &rowName, const QList<SimRow> &rows)
{
    QString result;
    for (const SimRow &row : rows) {
        result += QLatin1Char('<') + rowName + QLatin1Char('>');
        for (const auto &[name, value] : row) {
            if (value.isNull()) {
                continue;
            }
            // The two-argument arg fills all places in one pass, so a value that itself contains
            // %1 is left as it is.
            result += QStringLiteral("<%1>%2</%1>").arg(name, escapeXmlText(value));
        }
        result += QStringLiteral("</") + rowName + QLatin1Char('>');
    }
    return result;
}

} // namespace

SimReplyWriter::SimReplyWriter(QString serviceNamespace) : _serviceNamespace(std::move(serviceNamespace)) {}

QString SimReplyWriter::envelope(const QString &body) const
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
                          "<soap:Body>") +
           body + QStringLiteral("</soap:Body></soap:Envelope>");
}

QString SimReplyWriter::accessReply(const QList<SimRow> &records, bool asText) const
{
    // As text, the payload is escaped a second time as a whole: the ampersand in "A & B" is
    // escaped once as a value and once more with the markup around it.
    const QString payload = QStringLiteral("<Message>") + rowsXml(QStringLiteral("Session"), records) +
                            QStringLiteral("</Message>");
    return envelope(QStringLiteral("<AccessResponse xmlns=\"%1\"><AccessResult>")
                        .arg(escapeXmlAttribute(_serviceNamespace)) +
                    (asText ? escapeXmlText(payload) : payload) +
                    QStringLiteral("</AccessResult></AccessResponse>"));
}

QString SimReplyWriter::accessRefusal(bool asText) const
{
    // A refusal is an ordinary access reply, not a fault: one Session record whose Session field
    // holds Nop.
    return accessReply({{{QStringLiteral("Session"), QStringLiteral("Nop")}}}, asText);
}

QString SimReplyWriter::mobReply(const QList<SimRow> &rows, bool asText) const
{
    const QString rowsText = rowsXml(QStringLiteral("Empresa"), rows);
    // The text form needs no xmlns="" because it is parsed as a document of its own, outside the
    // default namespace of MobResponse.
    const QString dataset =
        asText ? escapeXmlText(QStringLiteral("<Message>") + rowsText + QStringLiteral("</Message>"))
               : QStringLiteral("<Message xmlns=\"\">") + rowsText + QStringLiteral("</Message>");
    return envelope(
        QStringLiteral("<MobResponse xmlns=\"%1\"><MobResult>").arg(escapeXmlAttribute(_serviceNamespace)) +
        dataset + QStringLiteral("</MobResult></MobResponse>"));
}

QString SimReplyWriter::fault(const QString &faultCode, const QString &faultString) const
{
    return envelope(QStringLiteral("<soap:Fault><faultcode>%1</faultcode><faultstring>%2</faultstring>"
                                   "<detail /></soap:Fault>")
                        .arg(escapeXmlText(faultCode), escapeXmlText(faultString)));
}

} // namespace ventora::sim

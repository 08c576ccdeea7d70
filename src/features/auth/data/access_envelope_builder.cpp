/*
 * Writes the sign-in request as an envelope, a body and one operation element holding three text
 * elements, each value escaped by the writer.
 */
#include "features/auth/data/access_envelope_builder.h"

#include "build_config.h"
#include "core/soap/soap_namespaces.h"
#include "core/xml/xml_text_writer.h"

namespace ventora {

AccessEnvelopeBuilder::AccessEnvelopeBuilder()
    : AccessEnvelopeBuilder(QString::fromUtf8(build::serviceNamespace))
{}

AccessEnvelopeBuilder::AccessEnvelopeBuilder(QString serviceNamespace)
    : _serviceNamespace(std::move(serviceNamespace))
{}

// The three strings share a type, so swapped arguments still compile; their order here differs
// from the order written below.
QString AccessEnvelopeBuilder::build(const QString &cellularId, const QString &password,
                                     const QString &username) const
{
    XmlTextWriter writer;
    writer.writeDeclaration();
    writer.writeStartElement(QStringLiteral("soap:Envelope"));
    writer.writeNamespaceDeclaration(u"soap", soapEnvelopeNamespace());
    writer.writeStartElement(QStringLiteral("soap:Body"));
    writer.writeStartElement(QStringLiteral("Access"));
    // Declared as the default namespace while the start tag is open, so the three unprefixed
    // children inherit it.
    writer.writeNamespaceDeclaration(u"", _serviceNamespace);
    writer.writeTextElement(QStringLiteral("Username"), username);
    writer.writeTextElement(QStringLiteral("Password"), password);
    writer.writeTextElement(QStringLiteral("CelularId"), cellularId);
    // Closes Access, Body and Envelope in turn; result() throws while one is open.
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    return writer.result();
}

} // namespace ventora

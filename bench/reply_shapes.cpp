#include "reply_shapes.h"

#include "build_config.h"
#include "core/access/auth_failure_kind.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/mob_response_parser.h"
#include "core/soap/soap_namespaces.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_text.h"
#include "features/auth/data/access_response_parser.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ventora::bench {

namespace {

using Path = ReplyShape::Path;

QString serviceNamespace()
{
    return QString::fromUtf8(build::serviceNamespace).toHtmlEscaped();
}

// A Mob reply with `content` in its dataset element, `declarations` on the envelope.
QString mobReply(const QString &content, const QString &declarations)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"") +
           soapEnvelopeNamespace() + u'"' + declarations +
           QStringLiteral("><soap:Body><MobResponse xmlns=\"") + serviceNamespace() +
           QStringLiteral("\"><MobResult><Message xmlns=\"\">") + content +
           QStringLiteral("</Message></MobResult></MobResponse></soap:Body></soap:Envelope>");
}

// An Access reply whose payload holds two records of one company, alike, each with `content`
// after its fields: the interpreter compares them whole.
QString accessReply(const QString &content, const QString &declarations)
{
    const QString record =
        QStringLiteral("<Session><Empresa>A1</Empresa><Sessao>de000000-0000-4000-8000-000000000001</Sessao>"
                       "<Utilizador>ana</Utilizador><UserID>7</UserID>") +
        content + QStringLiteral("</Session>");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"") +
           soapEnvelopeNamespace() + u'"' + declarations +
           QStringLiteral("><soap:Body><AccessResponse xmlns=\"") + serviceNamespace() +
           QStringLiteral("\"><AccessResult><Message xmlns=\"") + serviceNamespace() + QStringLiteral("\">") +
           record + record +
           QStringLiteral("</Message></AccessResult></AccessResponse></soap:Body></soap:Envelope>");
}

// The nodes the reader counts in `text`: elements, runs of text, comments and
// instructions, and every attribute and namespace declaration.
qsizetype nodeCount(const QString &text)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    qsizetype nodes = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            nodes += 1 + reader.attributes().size();
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            ++nodes;
            break;
        default:
            break;
        }
    }
    return nodes;
}

QString replyOf(Path path, const QString &content, const QString &declarations)
{
    return path == Path::mob ? mobReply(content, declarations) : accessReply(content, declarations);
}

// The reply of `path` with as many copies of `unit` as fit under the size cap and the
// reader's node limit, so that it is read whole.
QString filledReply(Path path, const QString &unit, const QString &declarations = QString())
{
    const QString empty = replyOf(path, QString(), declarations);
    const qsizetype records = path == Path::mob ? 1 : 2;
    const qsizetype copies = std::min((maxReplySize - utf8Length(empty)) / (utf8Length(unit) * records),
                                      (maxXmlNodes - nodeCount(empty)) / (nodeCount(unit) * records));
    return replyOf(path, unit.repeated(copies), declarations);
}

// The reply of `path` with as many copies of `unit` as fit under the size cap alone.
QString overfilledReply(Path path, const QString &unit)
{
    const qsizetype records = path == Path::mob ? 1 : 2;
    const qsizetype copies =
        (maxReplySize - utf8Length(replyOf(path, QString(), QString()))) / (utf8Length(unit) * records);
    return replyOf(path, unit.repeated(copies), QString());
}

QString attributes(int count)
{
    QString text;
    for (int index = 0; index < count; ++index) {
        text += QStringLiteral(" a%1=\"\"").arg(index);
    }
    return text;
}

QString prefixDeclarations(int count)
{
    QString text;
    for (int index = 0; index < count; ++index) {
        text += QStringLiteral(" xmlns:p%1=\"urn:p\"").arg(index);
    }
    return text;
}

// How deep the content of each path's container already sits: Envelope, Body, the
// response, the result and Message, and Session for Access.
int contentDepth(Path path)
{
    return path == Path::mob ? 5 : 6;
}

struct ShapeBuilder {
    const char *name;
    std::function<QString(Path)> build;
};

const std::vector<ShapeBuilder> &builders()
{
    static const std::vector<ShapeBuilder> shapes{
        // Chains as deep as the reader takes, one after the other.
        {"deep_nesting",
         [](Path path) {
             const int depth = maxXmlDepth - contentDepth(path);
             return filledReply(path, QStringLiteral("<a>").repeated(depth) +
                                          QStringLiteral("</a>").repeated(depth));
         }},
        // A URI declared on the envelope and named by as many elements as the reader
        // takes, long enough to fill the rest of the cap.
        {"long_inherited_uri",
         [](Path path) {
             const QString shortUri = QStringLiteral(" xmlns:u=\"urn:u\"");
             const QString unit =
                 path == Path::mob ? QStringLiteral("<a u:b=\"\"/>") : QStringLiteral("<u:a/>");
             const QString reply = filledReply(path, unit, shortUri);
             const QString longUri =
                 QStringLiteral(" xmlns:u=\"urn:u") + QString(maxReplySize - utf8Length(reply), u'u') + u'"';
             return QString(reply).replace(shortUri, longUri);
         }},
        {"many_attributes",
         [](Path path) {
             return filledReply(path,
                                QStringLiteral("<a") + attributes(maxXmlAttributes) + QStringLiteral("/>"));
         }},
        {"many_tiny_elements",
         [](Path path) {
             return filledReply(path, QStringLiteral("<a/>"));
         }},
        // Rows of one empty field each: the dataset parsers keep every row's fields at once.
        {"many_small_rows",
         [](Path path) {
             return filledReply(path, QStringLiteral("<Empresa><a/></Empresa>"));
         }},
        // One row with as many distinct fields as the reader takes: the dataset parsers
        // keep a row's fields by name.
        {"one_wide_row",
         [](Path path) {
             const qsizetype records = path == Path::mob ? 1 : 2;
             const QString empty = QStringLiteral("<Empresa></Empresa>");
             const qsizetype fields = (maxXmlNodes - nodeCount(replyOf(path, empty, QString()))) / records;
             QString row;
             for (qsizetype index = 0; index < fields; ++index) {
                 row += QStringLiteral("<f%1/>").arg(index);
             }
             return replyOf(path, QStringLiteral("<Empresa>") + row + QStringLiteral("</Empresa>"),
                            QString());
         }},
        // Beyond the reading limits: refused, and that must be cheap.
        {"nodes_beyond_limit",
         [](Path path) {
             return overfilledReply(path, QStringLiteral("<a/>"));
         }},
        {"nesting_beyond_limit",
         [](Path path) {
             const qsizetype records = path == Path::mob ? 1 : 2;
             const qsizetype depth =
                 (maxReplySize - utf8Length(replyOf(path, QString(), QString()))) / (7 * records);
             return replyOf(path,
                            QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth),
                            QString());
         }},
        {"attributes_beyond_limit",
         [](Path path) {
             return replyOf(path, QStringLiteral("<a") + attributes(60'000) + QStringLiteral("/>"),
                            QString());
         }},
        {"prefixes_beyond_limit",
         [](Path path) {
             return replyOf(path, QStringLiteral("<a") + prefixDeclarations(50'000) + QStringLiteral("/>"),
                            QString());
         }},
    };
    return shapes;
}

const char *pathName(Path path)
{
    return path == Path::mob ? "mob" : "access";
}

const char *kindName(MobFailureKind kind)
{
    switch (kind) {
    case MobFailureKind::sessionMissing:
        return "sessionMissing";
    case MobFailureKind::timeout:
        return "timeout";
    case MobFailureKind::connection:
        return "connection";
    case MobFailureKind::certificate:
        return "certificate";
    case MobFailureKind::http:
        return "http";
    case MobFailureKind::soapFault:
        return "soapFault";
    case MobFailureKind::xml:
        return "xml";
    case MobFailureKind::contract:
        return "contract";
    case MobFailureKind::business:
        return "business";
    case MobFailureKind::unexpected:
        return "unexpected";
    }
    return "?";
}

const char *kindName(AuthFailureKind kind)
{
    switch (kind) {
    case AuthFailureKind::demoReleaseBlocked:
        return "demoReleaseBlocked";
    case AuthFailureKind::configurationInvalid:
        return "configurationInvalid";
    case AuthFailureKind::deviceIdentity:
        return "deviceIdentity";
    case AuthFailureKind::http:
        return "http";
    case AuthFailureKind::timeout:
        return "timeout";
    case AuthFailureKind::certificate:
        return "certificate";
    case AuthFailureKind::transport:
        return "transport";
    case AuthFailureKind::soapFault:
        return "soapFault";
    case AuthFailureKind::xml:
        return "xml";
    case AuthFailureKind::contract:
        return "contract";
    case AuthFailureKind::credentialsRejected:
        return "credentialsRejected";
    }
    return "?";
}

} // namespace

QStringList replyShapeNames()
{
    QStringList names;
    for (const Path path : {Path::access, Path::mob}) {
        for (const ShapeBuilder &builder : builders()) {
            names.append(QLatin1String(pathName(path)) + u'_' + QLatin1String(builder.name));
        }
    }
    return names;
}

ReplyShape replyShape(const QString &name)
{
    for (const Path path : {Path::access, Path::mob}) {
        for (const ShapeBuilder &builder : builders()) {
            if (name == QLatin1String(pathName(path)) + u'_' + QLatin1String(builder.name)) {
                ReplyShape shape{name, path, builder.build(path)};
                if (!fitsTextLimit(shape.text, maxReplySize)) {
                    throw std::logic_error("a benchmark reply is over the size cap");
                }
                return shape;
            }
        }
    }
    throw std::invalid_argument("no such reply shape: " + name.toStdString());
}

QString readReply(const ReplyShape &shape)
{
    AuthDiagnostic diagnostic;
    try {
        if (shape.path == Path::mob) {
            MobResponseParser::ordinary()->parse(shape.text, MobileAction::listLerCodes, &diagnostic);
        } else {
            AccessResponseParser().parse(shape.text, diagnostic);
        }
        return QStringLiteral("accepted");
    } catch (const MobException &error) {
        return QString::fromLatin1(kindName(error.kind()));
    } catch (const AccessProtocolException &error) {
        return QString::fromLatin1(kindName(error.kind()));
    }
}

} // namespace ventora::bench

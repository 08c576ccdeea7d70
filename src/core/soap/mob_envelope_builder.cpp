/*
 * Turns a job text and a session identifier into a SOAP envelope. The job is first parsed into a
 * tree and checked, then written anew from that tree instead of being pasted in as text. The
 * checks go from the whole text to the root, the child elements, their names and order, and
 * finally the argument rules of MobileJobBuilder, which is run again on the values read back.
 * Writing starts only after all of them have passed.
 */
#include "core/soap/mob_envelope_builder.h"

#include "build_config.h"
#include "core/soap/identifier_text.h"
#include "core/soap/mob_failure_kind.h"
#include "core/soap/soap_namespaces.h"
#include "core/xml/mobile_action.h"
#include "core/xml/mobile_job_builder.h"
#include "core/xml/xml_text.h"
#include "core/xml/xml_text_writer.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

namespace ventora {

namespace {

// Any departure from the job rules; caught below and turned into the contract kind.
struct JobRejected {};

[[noreturn]] void reject()
{
    throw JobRejected{};
}

bool isBlankText(const XmlNode &node)
{
    // A CDATA section between the elements does not count as blank text, even when it holds only
    // spaces, so it refuses the job.
    return (node.kind == XmlNode::Kind::text) && node.text.trimmed().isEmpty();
}

// True when the text opens with an XML declaration, which a job never carries.
// XmlDocument drops it silently, so the reader is asked directly.
bool hasXmlDeclaration(const QString &text)
{
    QXmlStreamReader reader(text);
    // The reader's first token is StartDocument even when the text has no declaration, so the
    // version is what tells the two cases apart.
    return reader.readNext() == QXmlStreamReader::StartDocument && !reader.documentVersion().isEmpty();
}

// The element names a job of `action` must carry after "Action", in this order.
QStringList expectedNames(MobileAction action, const QStringList &names)
{
    const auto present = [&](const char *name) {
        return names.contains(QLatin1String(name));
    };
    // Optional names are added only when the job has them, but at their fixed place, so comparing
    // this list with the real one finds wrong order, repeats, strays and missing required names at
    // once.
    QStringList expected{QStringLiteral("Action")};
    switch (action) {
    case MobileAction::listLerCodes:
        if (present("Search")) {
            expected << QStringLiteral("Search");
        }
        expected << QStringLiteral("Page") << QStringLiteral("PageSize");
        break;
    case MobileAction::listGuides:
        expected << QStringLiteral("ContextId");
        for (const char *name : {"StateCode", "DateFrom", "DateTo"}) {
            if (present(name)) {
                expected << QLatin1String(name);
            }
        }
        expected << QStringLiteral("Page") << QStringLiteral("PageSize");
        break;
    case MobileAction::getGuide:
        expected << QStringLiteral("ContextId") << QStringLiteral("GuideId");
        break;
    // The remaining actions carry nothing besides "Action".
    default:
        break;
    }
    return expected;
}

// The text as the job builder writes numbers: an optional minus sign and digits that fit 64 bits.
qint64 integerValue(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // The conversion alone is too lenient, as it takes "+5", while the digit test alone would let
    // 9223372036854775808 through, which is one more than 64 bits hold. The empty text needs its
    // own test because all_of answers true for an empty range.
    const bool digitsOnly =
        !text.isEmpty() && std::all_of(text.begin() + (text.startsWith(u'-') ? 1 : 0), text.end(),
                                       [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!ok || !digitsOnly || text == u"-") {
        reject();
    }
    return value;
}

void writeJob(XmlTextWriter &writer, const XmlNode &root)
{
    writer.writeStartElement(QStringLiteral("xml"));
    writer.writeAttribute(QStringLiteral("ComId"), root.attributes.front().value);
    // Takes the job out of the default namespace declared on Mob; without it these unprefixed
    // elements would belong to the service namespace.
    writer.writeAttribute(QStringLiteral("xmlns"), u"");
    for (const XmlNode &child : root.children) {
        if (child.isElement()) {
            // Only the name and the text content are carried over, so a CDATA section in the job
            // comes out as ordinary text.
            writer.writeTextElement(child.localName, child.textContent());
        } else {
            writer.writeCharacters(child.text);
        }
    }
    writer.writeEndElement();
}

} // namespace

MobEnvelopeBuilder::MobEnvelopeBuilder() : MobEnvelopeBuilder(QString::fromUtf8(build::serviceNamespace)) {}

MobEnvelopeBuilder::MobEnvelopeBuilder(QString serviceNamespace)
    : _serviceNamespace(std::move(serviceNamespace))
{}

QString MobEnvelopeBuilder::build(const QString &job, const QString &sessionId) const
{
    // The session is checked before the job, so when both are bad the caller sees sessionMissing.
    if (!isIdentifierText(sessionId.trimmed())) {
        throw MobException(MobFailureKind::sessionMissing);
    }
    const XmlNode root = _validatedJob(job);

    XmlTextWriter writer;
    writer.writeDeclaration();
    writer.writeStartElement(QStringLiteral("soap:Envelope"));
    writer.writeNamespaceDeclaration(u"soap", soapEnvelopeNamespace());
    writer.writeStartElement(QStringLiteral("soap:Body"));
    writer.writeStartElement(QStringLiteral("Mob"));
    // Being the default namespace, it also covers Session and job, which are written without a
    // prefix.
    writer.writeNamespaceDeclaration(u"", _serviceNamespace);
    writer.writeTextElement(QStringLiteral("Session"), sessionId);
    writer.writeStartElement(QStringLiteral("job"));
    writeJob(writer, root);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    return writer.result();
}

XmlNode MobEnvelopeBuilder::_validatedJob(const QString &job) const
{
    try {
        // These checks work on the raw text and run first, so a job that is too long or carries a
        // forbidden declaration never reaches parseXmlDocument.
        if (!fitsTextLimit(job, MobileJobBuilder::maxJobLength) ||
            containsXmlDeclarationOfTypeOrEntity(job) || hasXmlDeclaration(job)) {
            reject();
        }
        XmlDocument document = parseXmlDocument(job);
        if (document.children.size() != 1 || !document.children.front().isElement()) {
            reject();
        }
        XmlNode &root = document.children.front();
        // writeJob carries over nothing of the root but the ComId value, so anything else found on
        // it is refused here instead of being dropped silently.
        if (!root.prefix.isEmpty() || root.localName != u"xml" || !root.namespaceUri.isEmpty() ||
            !root.namespaceDeclarations.empty() || root.attributes.size() != 1 ||
            !root.attributes.front().prefix.isEmpty() || root.attributes.front().localName != u"ComId") {
            reject();
        }

        QStringList names;
        for (const XmlNode &child : root.children) {
            if (!child.isElement()) {
                if (!isBlankText(child)) {
                    reject();
                }
                continue;
            }
            if (!child.prefix.isEmpty() || !child.namespaceUri.isEmpty() || !child.attributes.empty() ||
                !child.namespaceDeclarations.empty()) {
                reject();
            }
            // An element nested in a child would lose its structure in writeJob, which writes text
            // content only.
            for (const XmlNode &content : child.children) {
                if (content.kind != XmlNode::Kind::text && content.kind != XmlNode::Kind::cdata) {
                    reject();
                }
            }
            names << child.localName;
        }
        if (names.isEmpty() || names.front() != u"Action") {
            reject();
        }

        // Finds the first child of that name. The pointer leads into root.children, which stays
        // unchanged until the root is moved out at the end.
        const auto element = [&](const char *name) -> const XmlNode * {
            for (const XmlNode &child : root.children) {
                if (child.isElement() && child.localName == QLatin1String(name)) {
                    return &child;
                }
            }
            return nullptr;
        };
        // The first name was just found to be "Action", so the pointer cannot be null.
        const MobileAction action = mobileActionFromName(element("Action")->textContent());
        // For listLerCodes, the names Action, Page, PageSize, Search give the expected list
        // Action, Search, Page, PageSize; the two differ and the job is refused. A second Page is
        // refused in the same way.
        if (names != expectedNames(action, names)) {
            reject();
        }
        const auto text = [&](const char *name) -> std::optional<QString> {
            const XmlNode *found = element(name);
            return found ? std::optional(found->textContent()) : std::nullopt;
        };
        const auto integer = [&](const char *name) -> std::optional<qint64> {
            const XmlNode *found = element(name);
            return found ? std::optional(integerValue(found->textContent())) : std::nullopt;
        };
        // The text built here is discarded; the call is made for the builder's own checks of the
        // arguments, whose exceptions end in the handlers below.
        MobileJobBuilder::build(action, root.attributes.front().value,
                                {.contextId = text("ContextId"),
                                 .dateFrom = text("DateFrom"),
                                 .dateTo = text("DateTo"),
                                 .guideId = integer("GuideId"),
                                 .page = integer("Page"),
                                 .pageSize = integer("PageSize"),
                                 .search = text("Search"),
                                 .stateCode = text("StateCode")});
        // root is a reference into the local document, so without the move the whole tree would be
        // copied.
        return std::move(root);
    } catch (const MobException &) {
        throw;
    } catch (...) {
        // Catches JobRejected along with whatever the XML reader or the job builder throws, so the
        // caller gets one kind whichever rule failed.
        throw MobException(MobFailureKind::contract);
    }
}

} // namespace ventora

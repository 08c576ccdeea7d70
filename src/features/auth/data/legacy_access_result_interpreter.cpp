#include "features/auth/data/legacy_access_result_interpreter.h"

#include "build_config.h"
#include "core/access/auth_failure_kind.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace ventora {

namespace {

struct TakenRecord {
    std::shared_ptr<const AccessContext> context;
    QString signature;
};

[[noreturn]] void refuse()
{
    throw AccessProtocolException(AuthFailureKind::contract);
}

bool hasRefusalMarker(const XmlNode &record)
{
    for (const auto *child : record.childElements()) {
        if (child->localName == u"Session" && child->textContent().trimmed() == u"Nop") {
            return true;
        }
    }
    return false;
}

// The trimmed text of the record's only field element with this local name; absent when
// there is none or its text is blank.
std::optional<QString> fieldValue(const XmlNode &record, QStringView name, const QString &payloadNamespace)
{
    const XmlNode *field = nullptr;
    for (const auto *child : record.childElements()) {
        if (child->localName != name) {
            continue;
        }
        if (field != nullptr) {
            refuse();
        }
        field = child;
    }
    if (field == nullptr) {
        return std::nullopt;
    }
    if (field->namespaceUri != payloadNamespace || !field->childElements().empty()) {
        refuse();
    }
    QString value = field->textContent().trimmed();
    if (value.isEmpty()) {
        return std::nullopt;
    }
    return value;
}

QString requiredField(const XmlNode &record, QStringView name, const QString &payloadNamespace)
{
    auto value = fieldValue(record, name, payloadNamespace);
    if (!value) {
        refuse();
    }
    return *value;
}

qint64 userIdFrom(const QString &text)
{
    const bool asciiDigitsOnly =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!asciiDigitsOnly) {
        refuse();
    }
    bool converted = false;
    const qint64 userId = text.toLongLong(&converted);
    if (!converted || userId < 1) {
        refuse();
    }
    return userId;
}

QString escaped(const QString &text, bool inAttribute)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&') {
            result += u"&amp;";
        } else if (c == u'<') {
            result += u"&lt;";
        } else if (c == u'>') {
            result += u"&gt;";
        } else if (inAttribute && c == u'"') {
            result += u"&quot;";
        } else {
            result += c;
        }
    }
    return result;
}

// Names are written with their namespace URI rather than their prefix, so two records
// that say the same thing with other prefixes still repeat each other.
QString expandedName(const QString &namespaceUri, const QString &localName)
{
    return QLatin1Char('{') + escaped(namespaceUri, true) + QLatin1Char('}') + localName;
}

// A compact, deterministic text of an element: its name, its attributes in a fixed
// order and its content, with text and CDATA as escaped character data. Comments and
// processing instructions carry no data and are left out.
void appendCompact(QString &out, const XmlNode &element)
{
    const QString name = expandedName(element.namespaceUri, element.localName);
    QStringList attributes;
    for (const auto &attribute : element.attributes) {
        attributes.append(expandedName(attribute.namespaceUri, attribute.localName) + QStringLiteral("=\"") +
                          escaped(attribute.value, true) + QLatin1Char('"'));
    }
    attributes.sort();
    out += QLatin1Char('<') + name;
    for (const auto &attribute : attributes) {
        out += QLatin1Char(' ') + attribute;
    }
    out += QLatin1Char('>');
    for (const auto &child : element.children) {
        switch (child.kind) {
        case XmlNode::Kind::element:
            appendCompact(out, child);
            break;
        case XmlNode::Kind::text:
        case XmlNode::Kind::cdata:
            out += escaped(child.text, false);
            break;
        case XmlNode::Kind::comment:
        case XmlNode::Kind::processingInstruction:
            break;
        }
    }
    out += QStringLiteral("</") + name + QLatin1Char('>');
}

QString recordSignature(const XmlNode &record)
{
    QStringList parts;
    for (const auto *child : record.childElements()) {
        QString part;
        appendCompact(part, *child);
        parts.append(part);
    }
    // QString's ordering compares UTF-16 code units, independent of the locale.
    std::sort(parts.begin(), parts.end());
    return parts.join(QString());
}

std::shared_ptr<const AccessContext> contextFrom(const XmlNode &record, const QString &payloadNamespace)
{
    if (record.hasNonBlankText()) {
        refuse();
    }
    if (fieldValue(record, u"Session", payloadNamespace)) {
        refuse();
    }
    const QString companyCode = requiredField(record, u"Empresa", payloadNamespace);
    const QString sessionId = requiredField(record, u"Sessao", payloadNamespace);
    const QString userName = requiredField(record, u"Utilizador", payloadNamespace);
    const qint64 userId = userIdFrom(requiredField(record, u"UserID", payloadNamespace));
    const auto companyName = fieldValue(record, u"Descricao", payloadNamespace);
    auto languageCode = fieldValue(record, u"Codigo_Lingua", payloadNamespace);
    auto language = fieldValue(record, u"Lingua", payloadNamespace);
    auto country = fieldValue(record, u"Pais", payloadNamespace);
    auto level = fieldValue(record, u"Nivel", payloadNamespace);
    try {
        return std::make_shared<const AccessContext>(
            companyCode, sessionId, userId, userName, companyName.value_or(companyCode),
            std::move(languageCode), std::move(language), std::move(country), std::move(level));
    } catch (const std::invalid_argument &) {
        refuse();
    }
}

} // namespace

LegacyAccessResultInterpreter::LegacyAccessResultInterpreter()
    : LegacyAccessResultInterpreter(QString::fromUtf8(build::serviceNamespace))
{}

LegacyAccessResultInterpreter::LegacyAccessResultInterpreter(QString serviceNamespace)
    : _serviceNamespace(std::move(serviceNamespace))
{}

AccessResult LegacyAccessResultInterpreter::interpret(const XmlNode &element) const
{
    const QString &payloadNamespace = element.namespaceUri;
    if (!element.isElement() || element.localName != u"Message") {
        refuse();
    }
    if (!payloadNamespace.isEmpty() && payloadNamespace != _serviceNamespace) {
        refuse();
    }
    if (element.hasNonBlankText()) {
        refuse();
    }
    const auto records = element.childElements();
    if (records.empty()) {
        refuse();
    }
    for (const auto *record : records) {
        if (record->localName != u"Session" || record->namespaceUri != payloadNamespace) {
            refuse();
        }
    }
    // The marker wins over everything else: a refused sign-in may come with records that
    // would not pass the checks below.
    for (const auto *record : records) {
        if (hasRefusalMarker(*record)) {
            return AccessResult::refusal();
        }
    }

    AccessResult::Contexts contexts;
    QHash<QString, TakenRecord> taken;
    for (const auto *record : records) {
        auto context = contextFrom(*record, payloadNamespace);
        QString signature = recordSignature(*record);
        const auto earlier = taken.constFind(context->companyCode());
        if (earlier != taken.cend()) {
            if (!earlier->context->sameData(*context) || earlier->signature != signature) {
                refuse();
            }
            continue;
        }
        taken.insert(context->companyCode(), TakenRecord{context, std::move(signature)});
        contexts.append(std::move(context));
    }
    return AccessResult::success(std::move(contexts));
}

} // namespace ventora

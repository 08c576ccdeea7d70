#include "features/auth/data/legacy_access_result_interpreter.h"

#include "build_config.h"
#include "core/access/auth_failure_kind.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ventora {

namespace {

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

// Numbers the namespace URIs met in one payload, so compact texts name a namespace by
// its number rather than repeat a URI that may be long. A URI stored once in the
// document is looked up by where it is stored, and read only the first time.
class NamespaceNumbers {
public:
    int numberOf(const QString &namespaceUri)
    {
        const StoredAt storedAt{namespaceUri.constData(), namespaceUri.size()};
        const auto known = _byStorage.constFind(storedAt);
        if (known != _byStorage.cend()) {
            return *known;
        }
        const int number = _byText.value(namespaceUri, static_cast<int>(_byText.size()));
        _byText.insert(namespaceUri, number);
        _byStorage.insert(storedAt, number);
        return number;
    }

private:
    using StoredAt = std::pair<const QChar *, qsizetype>;

    QHash<StoredAt, int> _byStorage;
    QHash<QString, int> _byText;
};

// Names are written with their namespace rather than their prefix, so two records that
// say the same thing with other prefixes still repeat each other.
QString expandedName(NamespaceNumbers &numbers, const QString &namespaceUri, const QString &localName)
{
    return QLatin1Char('{') + QString::number(numbers.numberOf(namespaceUri)) + QLatin1Char('}') + localName;
}

void appendStartTag(QString &out, const XmlNode &element, NamespaceNumbers &numbers)
{
    QStringList attributes;
    for (const auto &attribute : element.attributes) {
        attributes.append(expandedName(numbers, attribute.namespaceUri, attribute.localName) +
                          QStringLiteral("=\"") + escaped(attribute.value, true) + QLatin1Char('"'));
    }
    attributes.sort();
    out += QLatin1Char('<') + expandedName(numbers, element.namespaceUri, element.localName);
    for (const auto &attribute : attributes) {
        out += QLatin1Char(' ') + attribute;
    }
    out += QLatin1Char('>');
}

// A compact, deterministic text of an element: its name, its attributes in a fixed
// order and its content, with text and CDATA as escaped character data. Comments and
// processing instructions carry no data and are left out. Walked with a stack of its
// own: a record may nest as deep as its caller built it.
void appendCompact(QString &out, const XmlNode &element, NamespaceNumbers &numbers)
{
    struct Frame {
        const XmlNode *element;
        std::size_t nextChild;
    };
    std::vector<Frame> open{{&element, 0}};
    appendStartTag(out, element, numbers);
    while (!open.empty()) {
        Frame &frame = open.back();
        if (frame.nextChild == frame.element->children.size()) {
            out += QStringLiteral("</") +
                   expandedName(numbers, frame.element->namespaceUri, frame.element->localName) +
                   QLatin1Char('>');
            open.pop_back();
            continue;
        }
        const XmlNode &child = frame.element->children[frame.nextChild++];
        switch (child.kind) {
        case XmlNode::Kind::element:
            appendStartTag(out, child, numbers);
            open.push_back({&child, 0});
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
}

// The compact texts of a record's child elements, in an order that does not depend on
// theirs: two records repeat each other exactly when their signatures are equal.
class RecordSignature {
public:
    RecordSignature(const XmlNode &record, NamespaceNumbers &numbers)
    {
        for (const auto *child : record.childElements()) {
            const qsizetype start = _text.size();
            appendCompact(_text, *child, numbers);
            _parts.push_back({start, _text.size() - start});
        }
        // QStringView's ordering compares UTF-16 code units, independent of the locale.
        std::sort(_parts.begin(), _parts.end(),
                  [this](const Part &left, const Part &right) { return part(left) < part(right); });
    }

    bool operator==(const RecordSignature &other) const
    {
        return std::equal(
            _parts.begin(), _parts.end(), other._parts.begin(), other._parts.end(),
            [&](const Part &mine, const Part &theirs) { return part(mine) == other.part(theirs); });
    }

private:
    using Part = std::pair<qsizetype, qsizetype>; // where one child's text starts, and its length

    QStringView part(const Part &where) const { return QStringView(_text).sliced(where.first, where.second); }

    QString _text;
    std::vector<Part> _parts;
};

// A company's first record; its signature is worked out once the company comes again.
struct TakenRecord {
    std::shared_ptr<const AccessContext> context;
    const XmlNode *record;
    std::optional<RecordSignature> signature;
};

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
    NamespaceNumbers numbers;
    for (const auto *record : records) {
        auto context = contextFrom(*record, payloadNamespace);
        const auto earlier = taken.find(context->companyCode());
        if (earlier != taken.end()) {
            if (!earlier->context->sameData(*context)) {
                refuse();
            }
            if (!earlier->signature) {
                earlier->signature.emplace(*earlier->record, numbers);
            }
            if (*earlier->signature != RecordSignature(*record, numbers)) {
                refuse();
            }
            continue;
        }
        taken.insert(context->companyCode(), TakenRecord{context, record, std::nullopt});
        contexts.append(std::move(context));
    }
    return AccessResult::success(std::move(contexts));
}

} // namespace ventora

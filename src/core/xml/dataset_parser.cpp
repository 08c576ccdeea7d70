/*
 * Turns a reply's XML into a ParsedDataset, or throws at the first broken rule. Both entry points
 * refuse the guide actions, then check the root and its names before a DatasetReading takes over.
 * That object reads rows into field lists, separates the single result record from the items,
 * checks the result, and only then reads the items into the content for the action. Sorting,
 * session data and pagination come last, since they depend on the result fields and the collected
 * items. The steps share members, so their order in read() matters.
 */
#include "core/xml/dataset_parser.h"

#include "core/soap/identifier_text.h"
#include "core/xml/dataset_document.h"
#include "core/xml/dataset_parse_exception.h"
#include "core/xml/dataset_record.h"
#include "core/xml/dataset_row.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace ventora {

namespace {

using Code = DatasetDiagnosticCode;

// Together these bounds keep the row offset computed in readLerPagination below 200 million, so
// the multiplication there cannot overflow.
constexpr qint64 lerPageLimit = 1'000'000;
constexpr qint64 lerPageSizeLimit = 200;

bool isOneOf(const QString &text, std::initializer_list<const char *> names)
{
    // The comparison is exact and case-sensitive: "recordtype" does not match "RecordType".
    return std::any_of(names.begin(), names.end(),
                       [&](const char *name) { return text == QLatin1String(name); });
}

// The only fields an authorized-context dataset may carry, in any row.
bool isAuthorizedContextField(const QString &name)
{
    return isOneOf(name, {"RecordType", "Sequence", "Success", "Code", "Message", "ItemCount", "ContextId",
                          "ProfileCode", "ProfileDescription", "RoleCode", "FunctionCode",
                          "EntityDisplayName", "RequiresEntity"});
}

bool isBusinessCode(const QString &code)
{
    return isOneOf(code, {"SESSION_NOT_FOUND", "SESSION_INACTIVE", "SESSION_EXPIRED", "USER_INACTIVE",
                          "COMPANY_INACTIVE", "COMPANY_USER_INVALID", "INTERNAL_ERROR"});
}

QString qualifiedName(const XmlNode &element)
{
    // With a prefix the result is "prefix:Message", so comparing it with a bare name also refuses
    // prefixed elements.
    return element.prefix.isEmpty() ? element.localName : element.prefix + u':' + element.localName;
}

bool holdsElement(const XmlNode &node)
{
    // Only direct children need looking at: one element inside a field is enough to refuse it.
    return std::any_of(node.children.begin(), node.children.end(),
                       [](const XmlNode &child) { return child.isElement(); });
}

// Walks with its own stack rather than recursion: a dataset may nest as deep as its size allows.
void requirePlainNames(const XmlNode &root)
{
    // Holds pointers into the tree, which stays valid because the tree is const and outlives the
    // walk.
    std::vector<const XmlNode *> pending{&root};
    while (!pending.empty()) {
        const XmlNode &element = *pending.back();
        pending.pop_back();
        if (!element.prefix.isEmpty() || !element.namespaceUri.isEmpty() ||
            !element.namespaceDeclarations.empty()) {
            rejectDataset(Code::datasetStructureInvalid);
        }
        for (const auto &attribute : element.attributes) {
            // A declaration that the reader left among the ordinary attributes is refused as well,
            // whether written as "xmlns" or with a prefix.
            if (!attribute.prefix.isEmpty() || attribute.localName == QLatin1String("xmlns")) {
                rejectDataset(Code::datasetStructureInvalid);
            }
        }
        for (const auto &child : element.children) {
            if (child.isElement()) {
                pending.push_back(&child);
            }
        }
    }
}

std::vector<DatasetFields> readRows(const XmlNode &root, MobileAction action)
{
    // Rows keep document order, and every value is trimmed here, so later checks for emptiness
    // treat a blank value as empty.
    std::vector<DatasetFields> rows;
    for (const XmlNode &row : root.children) {
        if (!row.isElement()) {
            continue;
        }
        // Blank text between fields is tolerated as layout; any other text directly inside the row
        // rejects it.
        if (row.localName != QLatin1String("Empresa") || row.hasNonBlankText()) {
            rejectDataset(Code::rowStructureInvalid);
        }
        DatasetFields values;
        for (const XmlNode &field : row.children) {
            if (!field.isElement()) {
                continue;
            }
            // A field must hold text only, and insert() answers false for a repeated name, so a
            // second "Code" in one row rejects the dataset instead of replacing the first.
            if (holdsElement(field) || !values.insert(field.localName, field.textContent().trimmed())) {
                rejectDataset(Code::fieldStructureInvalid);
            }
        }
        // This action alone is held to a closed list of fields and to rows and fields without
        // attributes; for the others, unknown fields are carried along and ignored.
        if (action == MobileAction::listAuthorized) {
            if (!row.attributes.empty()) {
                rejectDataset(Code::fieldStructureInvalid);
            }
            for (const XmlNode &field : row.children) {
                if (field.isElement() &&
                    (!field.attributes.empty() || !isAuthorizedContextField(field.localName))) {
                    rejectDataset(Code::fieldStructureInvalid);
                }
            }
        }
        rows.push_back(std::move(values));
    }
    return rows;
}

// One call's reading; lives only for that call.
class DatasetReading {
public:
    // The root is kept by reference, so the document must outlive this object; readDocument
    // ensures it by finishing the reading before it returns.
    DatasetReading(const XmlNode &root, MobileAction action) : _root(root), _action(action) {}

    ParsedDataset read();

private:
    void splitRows(std::vector<DatasetFields> rows);
    void readResult();
    void checkAuthorizedResult();
    void readItem(const DatasetRow &item);
    void readAuthorizedContext(const DatasetRow &item, qint64 sequence);
    void finishAuthorizedContexts();
    std::optional<SessionValidation> readSessionValidation() const;
    std::optional<CatalogPagination> readLerPagination() const;

    const XmlNode &_root;
    MobileAction _action;
    // Filled by splitRows. The later steps dereference it without a check, so none of them may run
    // earlier.
    std::optional<DatasetRow> _result;
    std::vector<DatasetRow> _items;
    bool _success = false;
    QString _code;
    // Empty only when the action has no items and the result leaves the field out.
    std::optional<qint64> _itemCount;
    QSet<qint64> _itemSequences;
    // Lower-cased, so that ids differing only in letter case count as duplicates.
    QSet<QString> _contextIds;
    ParsedDatasetContent _content;
};

ParsedDataset DatasetReading::read()
{
    // Text directly inside the root.
    if (_root.hasNonBlankText()) {
        rejectDataset(Code::rowStructureInvalid);
    }
    // The result must be read before the items: it settles whether items are allowed at all and
    // how many there must be.
    splitRows(readRows(_root, _action));
    readResult();
    for (const auto &item : _items) {
        readItem(item);
    }
    // Rows may arrive in any order. The pagination check compares positions with sequences, so it
    // needs this order; for other actions the list is empty.
    std::stable_sort(
        _content.lerCodes.begin(), _content.lerCodes.end(),
        [](const LerCode &left, const LerCode &right) { return left.sequence() < right.sequence(); });
    finishAuthorizedContexts();
    auto sessionValidation = readSessionValidation();
    // Must come before the content is moved into the return value, because it reads the collected
    // LER codes.
    auto pagination = readLerPagination();
    return ParsedDataset(ActionResult(_success, _code, std::move(sessionValidation), pagination),
                         std::move(_content));
}

void DatasetReading::splitRows(std::vector<DatasetFields> rows)
{
    // Classifies every row before moving any, so a bad record type or a wrong number of result
    // records is found first.
    std::vector<bool> isResult;
    for (const auto &values : rows) {
        const QString *recordType = values.find(QStringLiteral("RecordType"));
        if (!recordType || recordType->isEmpty()) {
            rejectDataset(Code::recordTypeInvalid);
        }
        // Any other name, even an unknown one, makes the row an item here; readItem later compares
        // it with the name the action expects.
        isResult.push_back(datasetRecordFromName(*recordType) == DatasetRecord::result);
    }
    // A dataset with no rows fails here too, since its count is zero.
    if (std::count(isResult.begin(), isResult.end(), true) != 1) {
        rejectDataset(Code::resultCardinalityInvalid);
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (isResult[index]) {
            _result.emplace(DatasetRowRole::result, std::move(rows[index]));
        } else {
            _items.emplace_back(DatasetRowRole::item, std::move(rows[index]));
        }
    }
}

void DatasetReading::readResult()
{
    const DatasetRow &result = *_result;
    // The field may be absent, but a present one must be 0: positive sequences belong to the
    // items.
    const auto sequence = result.optionalInteger(QStringLiteral("Sequence"));
    if (sequence && *sequence != 0) {
        rejectDataset(Code::resultSequenceInvalid);
    }
    _success = result.boolean(QStringLiteral("Success"));
    _code = result.requiredText(QStringLiteral("Code"));
    const bool hasItems = mobileActionHasItems(_action);
    // Actions with items must state the count even when they failed; the others may omit it.
    _itemCount = hasItems ? std::optional(result.requiredInteger(QStringLiteral("ItemCount")))
                          : result.optionalInteger(QStringLiteral("ItemCount"));
    if (_itemCount && *_itemCount < 0) {
        rejectDataset(Code::itemCountInvalid);
    }
    // Must precede the count comparison, so that stray items are reported as such. After it, a
    // failed result can only pass with a count of 0 or, where allowed, none.
    if (!_items.empty() && (!_success || !hasItems)) {
        rejectDataset(Code::errorWithItems);
    }
    // With ItemCount 3 and two item rows the dataset is rejected, so a truncated list is not taken
    // for a complete one.
    if (_itemCount && *_itemCount != static_cast<qint64>(_items.size())) {
        rejectDataset(Code::itemCountMismatch);
    }
    if (_action == MobileAction::listAuthorized) {
        checkAuthorizedResult();
    }
}

void DatasetReading::checkAuthorizedResult()
{
    const DatasetRow &result = *_result;
    if (!_root.attributes.empty()) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    // The message is required here, though the generic rules never ask for it. Lengths are in
    // UTF-16 units, so a character outside the basic plane counts as two.
    if (result.requiredText(QStringLiteral("Message")).size() > 255 || _code.size() > 50) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    // readResult has already refused any value but 0; what remains is to make the field mandatory.
    if (!result.value(QStringLiteral("Sequence"))) {
        rejectDataset(Code::resultSequenceInvalid);
    }
    // A successful result must say exactly "OK", and a failed one must carry a code from the known
    // list.
    if (_success ? _code != QLatin1String("OK") : !isBusinessCode(_code)) {
        rejectDataset(Code::resultFieldEmpty);
    }
    for (const char *name : {"ContextId", "ProfileCode", "ProfileDescription", "RoleCode", "FunctionCode",
                             "EntityDisplayName", "RequiresEntity"}) {
        // These belong to item rows. Present but empty elements pass, because hasValue is false
        // for them.
        if (result.hasValue(QLatin1String(name))) {
            rejectDataset(Code::fieldStructureInvalid);
        }
    }
}

void DatasetReading::readItem(const DatasetRow &item)
{
    // Only actions with items get here: step 13 refused items for the others.
    if (item.requiredText(QStringLiteral("RecordType")) != mobileActionItemRecordType(_action)) {
        rejectDataset(Code::recordTypeInvalid);
    }
    const qint64 sequence = item.requiredInteger(QStringLiteral("Sequence"));
    // Sequences start at 1 and may not repeat, but gaps pass at this point. Contiguity is checked
    // after sorting, for the authorized contexts and for a successful LER page.
    if (sequence < 1 || _itemSequences.contains(sequence)) {
        rejectDataset(Code::itemSequenceInvalid);
    }
    _itemSequences.insert(sequence);
    // Items are only reached under a successful result, so one that reports failure contradicts
    // it.
    if (!item.boolean(QStringLiteral("Success"))) {
        rejectDataset(Code::itemSuccessInvalid);
    }
    // The value is dropped; the call is there to reject an item whose code is absent or empty.
    item.requiredText(QStringLiteral("Code"));

    switch (_action) {
    case MobileAction::listCompanies: {
        QString companyCode = item.requiredText(QStringLiteral("CompanyCode"));
        // Checked but not kept: only the company code goes into the content.
        item.requiredText(QStringLiteral("CompanyName"));
        _content.companies.append(Company(std::move(companyCode)));
        return;
    }
    case MobileAction::listStates: {
        QString code = item.requiredText(QStringLiteral("StateCode"));
        QString description = item.requiredText(QStringLiteral("Description"));
        const bool isOpen = item.boolean(QStringLiteral("IsOpen"));
        const bool isFinal = item.boolean(QStringLiteral("IsFinal"));
        _content.states.append(RecyclingState(std::move(code), std::move(description), isOpen, isFinal));
        return;
    }
    case MobileAction::listLerCodes: {
        QString code = item.requiredText(QStringLiteral("LerCode"));
        QString description = item.requiredText(QStringLiteral("Description"));
        // The sequence is kept because sorting and the page check both need it.
        _content.lerCodes.append(LerCode(sequence, std::move(code), std::move(description)));
        return;
    }
    case MobileAction::listOperations: {
        QString code = item.requiredText(QStringLiteral("OperationCode"));
        QString description = item.requiredText(QStringLiteral("Description"));
        _content.operations.append(RecyclingOperation(std::move(code), std::move(description)));
        return;
    }
    case MobileAction::listGroupsAndFlows: {
        const auto type = catalogTypeFromName(item.requiredText(QStringLiteral("CatalogType")));
        // An unknown catalog type rejects the whole dataset rather than skipping the row.
        if (!type) {
            rejectDataset(Code::recordTypeInvalid);
        }
        QString code = item.requiredText(QStringLiteral("CatalogCode"));
        QString description = item.requiredText(QStringLiteral("Description"));
        _content.catalogItems.append(CatalogItem(*type, std::move(code), std::move(description)));
        return;
    }
    case MobileAction::listAuthorized:
        readAuthorizedContext(item, sequence);
        return;
    // These have no item format here, so they leave the switch for the rejection below it.
    case MobileAction::validateSession:
    case MobileAction::listGuides:
    case MobileAction::getGuide:
        break;
    }
    rejectDataset(Code::recordTypeInvalid);
}

void DatasetReading::readAuthorizedContext(const DatasetRow &item, qint64 sequence)
{
    QString contextId = item.requiredText(QStringLiteral("ContextId"));
    // Used for the duplicate check only: "AB1" and "ab1" collide, while the context keeps the
    // spelling it was sent with.
    const QString contextKey = contextId.toLower();
    if (!isIdentifierText(contextId) || _contextIds.contains(contextKey)) {
        rejectDataset(Code::itemFieldEmpty);
    }
    _contextIds.insert(contextKey);

    const QString profileCode = item.requiredText(QStringLiteral("ProfileCode"));
    const auto profile = authorizedProfileFromCode(profileCode);
    if (!profile) {
        rejectDataset(Code::recordTypeInvalid);
    }
    auto functionCode = item.optionalText(QStringLiteral("FunctionCode"));
    // A transporter needs exactly "MANAGER"; an absent code compares unequal and fails. Any other
    // profile must have none, and an empty element counts as none because optionalText returns
    // nothing for it.
    const bool functionFits = *profile == AuthorizedProfile::transporter
                                  ? functionCode == QLatin1String("MANAGER")
                                  : !functionCode.has_value();
    if (!functionFits) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    QString profileDescription = item.requiredText(QStringLiteral("ProfileDescription"));
    if (profileCode.size() > 20 || profileDescription.size() > 100) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    // The role is redundant with the profile, so it is compared with the one the profile implies
    // and not stored.
    if (item.requiredText(QStringLiteral("RoleCode")) != authorizedProfileRoleCode(*profile)) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    // A readable "false" is refused too: only true fits this contract.
    if (!item.boolean(QStringLiteral("RequiresEntity"))) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    // Stricter than readItem, which accepts any non-empty code.
    if (item.requiredText(QStringLiteral("Code")) != QLatin1String("OK")) {
        rejectDataset(Code::fieldStructureInvalid);
    }
    for (const char *name : {"EntityDisplayName", "Message", "ItemCount"}) {
        if (item.hasValue(QLatin1String(name))) {
            rejectDataset(Code::fieldStructureInvalid);
        }
    }
    // Built only after every check has passed, as a shared immutable object.
    _content.authorizedContexts.append(std::make_shared<const AuthorizedContext>(
        sequence, std::move(contextId), *profile, std::move(profileDescription), std::move(functionCode)));
}

void DatasetReading::finishAuthorizedContexts()
{
    auto &contexts = _content.authorizedContexts;
    // Rows sent as 2, 1, 3 are put in order and accepted.
    std::stable_sort(contexts.begin(), contexts.end(), [](const auto &left, const auto &right) {
        return left->sequence() < right->sequence();
    });
    for (qsizetype index = 0; index < contexts.size(); ++index) {
        // After sorting, position and sequence must agree: 1, 3 fails because the second position
        // needs 2. For other actions the list is empty and nothing is checked.
        if (contexts.at(index)->sequence() != index + 1) {
            rejectDataset(Code::itemSequenceInvalid);
        }
    }
}

std::optional<SessionValidation> DatasetReading::readSessionValidation() const
{
    if (_action != MobileAction::validateSession) {
        return std::nullopt;
    }
    const DatasetRow &result = *_result;
    // Required whether or not the session is valid; the value is checked and then dropped.
    if (result.requiredInteger(QStringLiteral("LegacyExpiryRuleHours")) < 1) {
        rejectDataset(Code::invalidNumber);
    }
    // A failed validation may leave the company out, a successful one may not.
    auto companyCode = _success ? std::optional(result.requiredText(QStringLiteral("CompanyCode")))
                                : result.optionalText(QStringLiteral("CompanyCode"));
    // Both moments are only checked: nothing downstream reads them.
    result.optionalDateTime(QStringLiteral("StartedAt"));
    if (_success) {
        result.requiredDateTime(QStringLiteral("LastActivityAt"));
    } else {
        result.optionalDateTime(QStringLiteral("LastActivityAt"));
    }
    return SessionValidation(std::move(companyCode));
}

std::optional<CatalogPagination> DatasetReading::readLerPagination() const
{
    if (_action != MobileAction::listLerCodes) {
        return std::nullopt;
    }
    const DatasetRow &result = *_result;
    const qint64 page = result.requiredInteger(QStringLiteral("Page"));
    const qint64 pageSize = result.requiredInteger(QStringLiteral("PageSize"));
    const qint64 totalRecords = result.requiredInteger(QStringLiteral("TotalRecords"));
    // ItemCount is required for this action, so it was read in the result record.
    const qint64 itemCount = *_itemCount;
    // Checked before the arithmetic below, which relies on it: std::clamp needs a page size that
    // is not negative.
    if (page < 1 || page > lerPageLimit || pageSize < 1 || pageSize > lerPageSizeLimit || totalRecords < 0 ||
        itemCount > pageSize || itemCount > totalRecords) {
        rejectDataset(Code::paginationRangeInvalid);
    }
    if (_success) {
        // Page 3 of size 50 with 120 records starts after row 100 and must hold 20 items. Page 4
        // starts after 150, where the difference of -30 is clamped to 0, so a page past the end
        // must be empty.
        const qint64 start = (page - 1) * pageSize;
        const qint64 expectedCount = std::clamp(totalRecords - start, qint64{0}, pageSize);
        if (itemCount != expectedCount) {
            rejectDataset(Code::pageItemCountMismatch);
        }
        for (qsizetype index = 0; index < _content.lerCodes.size(); ++index) {
            // Sequences count across the whole catalog, not the page: in that example page 3 must
            // run from 101 to 120.
            if (_content.lerCodes.at(index).sequence() != start + index + 1) {
                rejectDataset(Code::lerSequenceMismatch);
            }
        }
    }
    return CatalogPagination(page, pageSize, totalRecords);
}

// The guide actions have parsers of their own.
void requireGenericAction(MobileAction action)
{
    if (action == MobileAction::listGuides || action == MobileAction::getGuide) {
        rejectDataset(Code::datasetStructureInvalid);
    }
}

ParsedDataset readDocument(const XmlDocument &document, MobileAction action)
{
    const auto roots = document.topLevelElements();
    // The size is tested first, since front() on an empty list is undefined.
    if (roots.size() != 1 || qualifiedName(*roots.front()) != QLatin1String("Message")) {
        rejectDataset(Code::datasetStructureInvalid);
    }
    const XmlNode &root = *roots.front();
    // Must come before the reading, which compares local names only and would take a prefixed
    // element for a plain one.
    requirePlainNames(root);
    return DatasetReading(root, action).read();
}

} // namespace

ParsedDataset DatasetParser::parse(const QString &text, MobileAction action) const
{
    // Runs before the text is read, so a guide action is refused whatever the text holds.
    requireGenericAction(action);
    return readDocument(readDatasetDocument(text), action);
}

ParsedDataset DatasetParser::parseElement(XmlNode root, MobileAction action) const
{
    requireGenericAction(action);
    // Takes over the caller's node and then follows the same path as parse(), so both apply the
    // same rules.
    return readDocument(readDatasetElement(std::move(root)), action);
}

} // namespace ventora

/*
 * Serves two SOAP operations, Access and Mob, from the sample data. handle checks the headers and
 * the encoding, lets the reader parse the envelope and passes the result to access or mob. access
 * opens a session for each company of the user and keeps it in _sessions; mob needs one of those
 * identifiers, so an Access call has to come first. mob checks the session and its company before
 * answer builds rows for the writer. Requests that cannot be read become SOAP faults, while
 * refusals and failed lookups are ordinary replies with status 200. The calls share _sessions,
 * _clock and the reply counter without a lock, so they must come one at a time.
 */
#include "sim_service.h"

#include "sim_xml.h"

#include <QStringDecoder>
#include <QUuid>

namespace ventora::sim {

namespace {

const QString trueText = QStringLiteral("true");
const QString falseText = QStringLiteral("false");
const QString okCode = QStringLiteral("OK");

// Gives the lower-case words used in the reply rows; the trailing underscore is needed because
// bool is a keyword.
QString bool_(bool value)
{
    return value ? trueText : falseText;
}

QString number(qint64 value)
{
    return QString::number(value);
}

// Accepts the header only if it names the media type and also states the charset: `Text/XML;
// charset="UTF-8"` passes, plain `text/xml` does not, because utf8 is then still false at the end.
// Other parameters are tolerated as long as they have an equals sign. split returns at least one
// part even for an empty header, so first() has something to read.
bool isXmlUtf8ContentType(const QByteArray &header)
{
    const QList<QByteArray> parts = header.split(';');
    if (parts.first().trimmed().toLower() != "text/xml") {
        return false;
    }
    bool utf8 = false;
    for (qsizetype index = 1; index < parts.size(); ++index) {
        const QByteArray parameter = parts[index].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        // A trailing semicolon also ends here, since it leaves an empty last parameter.
        if (equals < 0) {
            return false;
        }
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.mid(1, value.size() - 2);
        }
        if (parameter.left(equals).trimmed().toLower() == "charset") {
            utf8 = value.toLower() == "utf-8";
            // Returning at once means that a later utf-8 charset cannot make up for an earlier
            // different one.
            if (!utf8) {
                return false;
            }
        }
    }
    return utf8;
}

} // namespace

// The reader and the writer take the namespace from _settings, since the parameter has been moved
// from by then. Members are initialised in the order of their declaration, so _settings must stay
// declared before both.
SimService::SimService(const SimSampleData &data, SimServiceSettings settings)
    : _data(data), _settings(std::move(settings)), _reader(_settings.serviceNamespace),
      _writer(_settings.serviceNamespace)
{
    // Session activity is stored as milliseconds since this start, so starting the clock again
    // later would make the stored values incomparable.
    _clock.start();
}

// Status 500 is what SOAP 1.1 over HTTP requires for a fault. Failures that belong to the
// service's own rules do not come through here; they are sent as rows with status 200.
SimHttpReply SimService::fault(const QString &faultCode, const QString &message) const
{
    return {500, _writer.fault(faultCode, message).toUtf8()};
}

// Chooses the dataset form for one reply. In the alternate shape an even count gives text and an
// odd one gives an element, so replies take turns. The call has a side effect: call it once per
// reply and pass the result on, or the alternation slips.
bool SimService::nextAsText()
{
    switch (_settings.datasetShape) {
    case DatasetShape::element:
        return false;
    case DatasetShape::text:
        return true;
    case DatasetShape::alternate:
        break;
    }
    return _replyCount++ % 2 == 0;
}

// Checks the action, then the content type, then the encoding, and reports the first that fails.
// The action must match exactly, quotes included, and nothing is put between namespace and name:
// with the namespace `urn:x/` the header has to be `"urn:x/Access"`. The configured namespace
// therefore has to end with its own separator.
SimHttpReply SimService::handle(const QByteArray &contentType, const QByteArray &soapAction,
                                const QByteArray &body)
{
    const QByteArray ns = _settings.serviceNamespace.toUtf8();
    const bool isAccess = soapAction == '"' + ns + "Access\"";
    const bool isMob = soapAction == '"' + ns + "Mob\"";
    if (!isAccess && !isMob) {
        return fault(
            QStringLiteral("soap:Client"),
            QStringLiteral("Unknown SOAPAction; expected the service namespace followed by Access or Mob, "
                           "in double quotes."));
    }
    if (!isXmlUtf8ContentType(contentType)) {
        return fault(QStringLiteral("soap:Client"),
                     QStringLiteral("Content-Type must be text/xml; charset=utf-8."));
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // decode() returns a proxy that converts only when it is assigned to a string. The explicit
    // QString matters: with auto, hasError() below would be asked before a single byte had been
    // decoded.
    const QString text = decoder.decode(body);
    if (decoder.hasError()) {
        return fault(QStringLiteral("soap:Client"), QStringLiteral("The request is not valid UTF-8."));
    }
    // The reader reports a malformed request by throwing, from inside access or mob. Both read the
    // envelope before they touch any state, so such a request neither advances the alternation nor
    // changes a session.
    try {
        return isAccess ? access(text) : mob(text);
    } catch (const SimRequestError &error) {
        return fault(QStringLiteral("soap:Client"), error.message());
    }
}

// Signs a user in and returns one record per company, each with a new session. The dataset form is
// chosen before the credentials are checked, so a refusal takes its turn in the alternation too.
SimHttpReply SimService::access(const QString &envelope)
{
    const SimAccessRequest request = _reader.readAccess(envelope);
    const bool asText = nextAsText();
    const SimUser *user = _data.user(request.username);
    // An unknown user and a wrong password get the same refusal, so the reply does not tell which
    // of the two it was.
    if (user == nullptr || user->password != request.password) {
        return {200, _writer.accessRefusal(asText).toUtf8()};
    }

    // Sessions are never closed by the client; forget those that ran out.
    const qint64 now = _clock.elapsed();
    // erase returns the entry that follows, so the iterator is advanced only when nothing was
    // removed. As this sweep runs only on a successful sign-in, a session that has run out answers
    // SESSION_EXPIRED until the next one and SESSION_NOT_FOUND afterwards.
    for (auto entry = _sessions.begin(); entry != _sessions.end();) {
        if (entry->expired || now - entry->lastActivityMs >= _settings.idleSeconds * 1000) {
            entry = _sessions.erase(entry);
        } else {
            ++entry;
        }
    }

    QList<SimRow> records;
    // An inactive company gets a session as well; mob refuses it later with COMPANY_INACTIVE. The
    // company is used without a null check, so each code listed for a user must exist among the
    // companies of the sample data.
    for (const QString &companyCode : user->companyCodes) {
        const SimCompany *company = _data.company(companyCode);
        // QUuid writes its hexadecimal digits in lower case, which is what lets mob find the key
        // after lowering the identifier it receives.
        const QString sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QDateTime startedAt = QDateTime::currentDateTimeUtc();
        // The two UTC dates are for display in validateSession; the idle checks use now, which
        // comes from _clock.
        _sessions.insert(sessionId, {user->username, companyCode, startedAt, startedAt, now, false});
        SimRow record{
            {QStringLiteral("Empresa"), companyCode},
            {QStringLiteral("Sessao"), sessionId},
            {QStringLiteral("Utilizador"), user->username},
            {QStringLiteral("UserID"), number(user->userId)},
            // The legacy records of an inactive company have lost their name.
            {QStringLiteral("Descricao"), company->active ? company->name : QString()},
            {QStringLiteral("Codigo_Lingua"), QStringLiteral("pt-PT")},
            {QStringLiteral("Lingua"), QStringLiteral("Português")},
            {QStringLiteral("Pais"), QStringLiteral("PT")},
            {QStringLiteral("Nivel"), user->level},
            {QStringLiteral("Session"), QStringLiteral("")},
        };
        records.append(record);
        // The legacy service repeats a record now and then, word for word.
        if (companyCode == QStringLiteral("TRANSNORTE") && user->companyCodes.size() > 1 &&
            user->companyCodes.first() == companyCode) {
            // The copy carries the same session identifier: a user with two companies, this one
            // first, receives three records but has only two sessions.
            records.append(record);
        }
    }
    return {200, _writer.accessReply(records, asText).toUtf8()};
}

// Checks that the session exists, has not run out and belongs to an active company, in that order,
// before the action itself is looked at. Only a call that passes these checks counts as activity.
SimHttpReply SimService::mob(const QString &envelope)
{
    const SimMobRequest request = _reader.readMob(envelope);
    const bool asText = nextAsText();
    // Spaces around the identifier and its letter case are forgiven; the stored keys are in lower
    // case.
    const auto found = _sessions.find(request.session.trimmed().toLower());
    if (found == _sessions.end()) {
        return {200, _writer
                         .mobReply(failure(request, QStringLiteral("SESSION_NOT_FOUND"),
                                           QStringLiteral("Sessão inexistente.")),
                                   asText)
                         .toUtf8()};
    }
    // This reference points into _sessions and is still in use while answer runs, so nothing
    // called from there may insert or remove sessions.
    Session &session = *found;
    const qint64 now = _clock.elapsed();
    // The limit itself already counts as expired: with idleSeconds at 60, a call 60000 ms after
    // the last one is refused and one after 59999 ms is accepted.
    if (session.expired || now - session.lastActivityMs >= _settings.idleSeconds * 1000) {
        // The mark keeps the session expired from now on, and the sweep in access removes marked
        // entries.
        session.expired = true;
        return {200, _writer
                         .mobReply(failure(request, QStringLiteral("SESSION_EXPIRED"),
                                           QStringLiteral("A sessão expirou por inatividade.")),
                                   asText)
                         .toUtf8()};
    }
    const SimCompany *company = _data.company(session.companyCode);
    if (company == nullptr || !company->active) {
        return {200, _writer
                         .mobReply(failure(request, QStringLiteral("COMPANY_INACTIVE"),
                                           QStringLiteral("A empresa não está ativa.")),
                                   asText)
                         .toUtf8()};
    }
    // Set before answer runs, so that validateSession reports the time of this very call. An
    // action that then fails, for instance with GUIDE_NOT_FOUND, has still kept the session alive.
    session.lastActivityMs = now;
    session.lastActivityAt = QDateTime::currentDateTimeUtc();
    return {200, _writer.mobReply(answer(request, session), asText).toUtf8()};
}

// Builds the single RESULT row of an unsuccessful reply. Some actions get extra fields so that
// their failure row has the same paging or expiry fields as their success row.
QList<SimRow> SimService::failure(const SimMobRequest &request, const QString &code,
                                  const QString &message) const
{
    SimRow result{
        {QStringLiteral("RecordType"), QStringLiteral("RESULT")},
        {QStringLiteral("Sequence"), QStringLiteral("0")},
        {QStringLiteral("Success"), falseText},
        {QStringLiteral("Code"), code},
        {QStringLiteral("Message"), message},
        {QStringLiteral("ItemCount"), QStringLiteral("0")},
    };
    // page and pageSize are dereferenced unchecked, so the reader must have set them for both list
    // actions.
    if (request.action == SimAction::listLerCodes || request.action == SimAction::listGuides) {
        result.append({QStringLiteral("Page"), number(*request.page)});
        result.append({QStringLiteral("PageSize"), number(*request.pageSize)});
        result.append({QStringLiteral("TotalRecords"), QStringLiteral("0")});
    }
    if (request.action == SimAction::validateSession) {
        // Rounds the idle limit up to whole hours, with a minimum of one: 1800 s gives 5399 / 3600
        // = 1, 3601 s gives 7200 / 3600 = 2, and 0 s would give 0 and is raised to 1.
        // validateSession repeats this formula, so change both together.
        result.append({QStringLiteral("LegacyExpiryRuleHours"),
                       number(std::max<qint64>(1, (_settings.idleSeconds + 3599) / 3600))});
    }
    return {result};
}

// Builds the rows for an accepted session. A successful reply starts with a RESULT row of sequence
// 0, whose ItemCount is the number of item rows that follow; those are numbered from 1. The
// session must come from _sessions, because its user is looked up again without a null check.
QList<SimRow> SimService::answer(const SimMobRequest &request, const Session &session)
{
    const auto result = [](const QString &message, qsizetype itemCount) {
        return SimRow{
            {QStringLiteral("RecordType"), QStringLiteral("RESULT")},
            {QStringLiteral("Sequence"), QStringLiteral("0")},
            {QStringLiteral("Success"), trueText},
            {QStringLiteral("Code"), okCode},
            {QStringLiteral("Message"), message},
            {QStringLiteral("ItemCount"), number(itemCount)},
        };
    };
    // Makes the common start of an item row; the cases below append their own fields to it, and
    // the order of appending is the order in the row.
    const auto item = [&request](qint64 sequence) {
        return SimRow{
            {QStringLiteral("RecordType"), itemRecordType(request.action)},
            {QStringLiteral("Sequence"), number(sequence)},
            {QStringLiteral("Success"), trueText},
            {QStringLiteral("Code"), okCode},
        };
    };
    const SimCatalog &catalog = _data.catalog();
    QList<SimRow> rows;

    // There is no default, so a compiler can warn when a new action is not handled. All the listed
    // cases return, and the failure after the switch is reached only by a value that none of them
    // covers.
    switch (request.action) {
    case SimAction::validateSession:
        return validateSession(session);
    case SimAction::listCompanies: {
        const SimUser *user = _data.user(session.username);
        rows.append(result(QStringLiteral("Empresas do utilizador."), user->companyCodes.size()));
        qint64 sequence = 0;
        // Lists the companies of the user, not just the one this session belongs to. Inactive ones
        // appear with their name here, although access leaves that name out.
        for (const QString &code : user->companyCodes) {
            SimRow row = item(++sequence);
            row.append({QStringLiteral("CompanyCode"), code});
            row.append({QStringLiteral("CompanyName"), _data.company(code)->name});
            rows.append(row);
        }
        return rows;
    }
    case SimAction::listStates: {
        rows.append(result(QStringLiteral("Estados das guias."), catalog.states().size()));
        qint64 sequence = 0;
        for (const SimState &state : catalog.states()) {
            SimRow row = item(++sequence);
            row.append({QStringLiteral("StateCode"), state.code});
            row.append({QStringLiteral("Description"), state.description});
            row.append({QStringLiteral("IsOpen"), bool_(state.isOpen)});
            row.append({QStringLiteral("IsFinal"), bool_(state.isFinal)});
            rows.append(row);
        }
        return rows;
    }
    case SimAction::listOperations: {
        rows.append(result(QStringLiteral("Operações de tratamento."), catalog.operations().size()));
        qint64 sequence = 0;
        for (const SimOperation &operation : catalog.operations()) {
            SimRow row = item(++sequence);
            row.append({QStringLiteral("OperationCode"), operation.code});
            row.append({QStringLiteral("Description"), operation.description});
            rows.append(row);
        }
        return rows;
    }
    case SimAction::listGroupsAndFlows: {
        rows.append(result(QStringLiteral("Grupos e fluxos."), catalog.groupsAndFlows().size()));
        qint64 sequence = 0;
        for (const SimCatalogItem &entry : catalog.groupsAndFlows()) {
            SimRow row = item(++sequence);
            row.append({QStringLiteral("CatalogType"), entry.type});
            row.append({QStringLiteral("CatalogCode"), entry.code});
            row.append({QStringLiteral("Description"), entry.description});
            rows.append(row);
        }
        return rows;
    }
    case SimAction::listAuthorized: {
        const QList<const SimContext *> contexts = _data.contextsOf(session.companyCode);
        rows.append(result(QStringLiteral("Contextos autorizados."), contexts.size()));
        qint64 sequence = 0;
        for (const SimContext *context : contexts) {
            SimRow row = item(++sequence);
            row.append({QStringLiteral("ContextId"), context->contextId});
            row.append({QStringLiteral("ProfileCode"), profileCode(context->profile)});
            row.append({QStringLiteral("ProfileDescription"), context->description});
            row.append({QStringLiteral("RoleCode"), roleCode(context->profile)});
            // Only transporter rows have a FunctionCode, so rows of the same reply can differ in
            // their number of fields.
            if (context->profile == SimProfile::transporter) {
                row.append({QStringLiteral("FunctionCode"), QStringLiteral("MANAGER")});
            }
            row.append({QStringLiteral("RequiresEntity"), trueText});
            rows.append(row);
        }
        return rows;
    }
    case SimAction::listLerCodes:
        return listLerCodes(request);
    case SimAction::listGuides:
    case SimAction::getGuide: {
        const SimContext *context = _data.context(*request.contextId);
        // A context of another company gets the same answer as one that does not exist. Both guide
        // actions pass through this check, so listGuides and getGuide can rely on a context that
        // belongs to the session's company.
        if (context == nullptr || context->companyCode != session.companyCode) {
            return failure(request, QStringLiteral("CONTEXT_NOT_AUTHORIZED"),
                           QStringLiteral("O contexto não está autorizado para esta sessão."));
        }
        return request.action == SimAction::listGuides ? listGuides(request, *context)
                                                       : getGuide(request, *context);
    }
    }
    return failure(request, QStringLiteral("INTERNAL_ERROR"), QStringLiteral("Ação sem resposta."));
}

// The session details go into the RESULT row itself, so ItemCount is 0 and no item rows follow.
// Qt::ISODate writes whole seconds and, for these UTC values, a closing Z.
QList<SimRow> SimService::validateSession(const Session &session) const
{
    return {{
        {QStringLiteral("RecordType"), QStringLiteral("RESULT")},
        {QStringLiteral("Sequence"), QStringLiteral("0")},
        {QStringLiteral("Success"), trueText},
        {QStringLiteral("Code"), okCode},
        {QStringLiteral("Message"), QStringLiteral("Sessão válida.")},
        {QStringLiteral("ItemCount"), QStringLiteral("0")},
        {QStringLiteral("CompanyCode"), session.companyCode},
        {QStringLiteral("LegacyExpiryRuleHours"),
         number(std::max<qint64>(1, (_settings.idleSeconds + 3599) / 3600))},
        {QStringLiteral("StartedAt"), session.startedAt.toString(Qt::ISODate)},
        {QStringLiteral("LastActivityAt"), session.lastActivityAt.toString(Qt::ISODate)},
    }};
}

// Returns one page of the codes that match the search. Without a search text the catalog is asked
// with an empty one.
QList<SimRow> SimService::listLerCodes(const SimMobRequest &request) const
{
    const QList<SimLerCode> matches = _data.catalog().searchLer(request.search.value_or(QString()));
    const qint64 page = *request.page;
    const qint64 pageSize = *request.pageSize;
    const qint64 total = matches.size();
    // Pages count from 1; page 0 would make start negative and lead at() below out of range.
    const qint64 start = (page - 1) * pageSize;
    // Limits the page to what is left. With 45 matches and a page size of 20, page 3 starts at 40
    // and has 5 rows; page 4 starts at 60, where -15 is raised to 0, so the reply has no items but
    // still reports the total of 45. pageSize must not be negative, as clamp needs ordered bounds.
    const qint64 count = std::clamp<qint64>(total - start, 0, pageSize);

    QList<SimRow> rows{{
        {QStringLiteral("RecordType"), QStringLiteral("RESULT")},
        {QStringLiteral("Sequence"), QStringLiteral("0")},
        {QStringLiteral("Success"), trueText},
        {QStringLiteral("Code"), okCode},
        {QStringLiteral("Message"), QStringLiteral("Códigos LER.")},
        {QStringLiteral("ItemCount"), number(count)},
        {QStringLiteral("Page"), number(page)},
        {QStringLiteral("PageSize"), number(pageSize)},
        {QStringLiteral("TotalRecords"), number(total)},
    }};
    for (qint64 index = 0; index < count; ++index) {
        const SimLerCode &entry = matches.at(start + index);
        // Sequence runs on across pages, so with a page size of 20 the third page begins at 41,
        // while ItemCount covers the current page alone.
        rows.append({
            {QStringLiteral("RecordType"), QStringLiteral("LER")},
            {QStringLiteral("Sequence"), number(start + index + 1)},
            {QStringLiteral("Success"), trueText},
            {QStringLiteral("Code"), okCode},
            {QStringLiteral("LerCode"), entry.code},
            {QStringLiteral("Description"), entry.description},
        });
    }
    return rows;
}

// Filters the guides of one context and then cuts out the page. The matches keep the order of
// context.guides, so pages are consistent between calls without sorting here.
QList<SimRow> SimService::listGuides(const SimMobRequest &request, const SimContext &context) const
{
    QList<const SimGuide *> matches;
    for (const SimGuide &guide : context.guides) {
        // The first ten characters are the yyyy-MM-dd part. With zero-padded fields, comparing
        // text gives the order of the calendar, and both limits are inclusive. The filters must
        // use the same format. The date is the one written in the guide, without conversion to
        // another zone.
        const QString date = guide.stateAtLocal.left(10);
        if ((request.stateCode && guide.stateCode != *request.stateCode) ||
            (request.dateFrom && date < *request.dateFrom) || (request.dateTo && date > *request.dateTo)) {
            continue;
        }
        // Keeps pointers instead of copies; they stay valid because the context is constant during
        // the call.
        matches.append(&guide);
    }
    const qint64 page = *request.page;
    const qint64 pageSize = *request.pageSize;
    const qint64 total = matches.size();
    const qint64 start = (page - 1) * pageSize;
    // Same paging rule as in listLerCodes: a page past the end yields no items but keeps the
    // total.
    const qint64 count = std::clamp<qint64>(total - start, 0, pageSize);

    QList<SimRow> rows{{
        {QStringLiteral("RecordType"), QStringLiteral("RESULT")},
        {QStringLiteral("Sequence"), QStringLiteral("0")},
        {QStringLiteral("Success"), trueText},
        {QStringLiteral("Code"), okCode},
        {QStringLiteral("Message"), QStringLiteral("Guias do contexto.")},
        {QStringLiteral("ItemCount"), number(count)},
        {QStringLiteral("Page"), number(page)},
        {QStringLiteral("PageSize"), number(pageSize)},
        {QStringLiteral("TotalRecords"), number(total)},
    }};
    for (qint64 index = 0; index < count; ++index) {
        const SimGuide &guide = *matches.at(start + index);
        // Dereferenced below without a check, so every guide's state code must exist in the
        // catalog. getGuide relies on this too.
        const SimState *state = _data.catalog().state(guide.stateCode);
        rows.append({
            {QStringLiteral("RecordType"), QStringLiteral("GUIDE")},
            {QStringLiteral("Sequence"), number(start + index + 1)},
            {QStringLiteral("GuideId"), number(guide.guideId)},
            {QStringLiteral("Success"), trueText},
            {QStringLiteral("Code"), okCode},
            {QStringLiteral("Page"), number(page)},
            {QStringLiteral("PageSize"), number(pageSize)},
            {QStringLiteral("StateCode"), guide.stateCode},
            {QStringLiteral("StateDescription"), state->description},
            {QStringLiteral("StateAtUtc"), guide.stateAtText},
            {QStringLiteral("OfficialNumber"),
             guide.officialNumber.isEmpty() ? QString() : guide.officialNumber},
            {QStringLiteral("WasteCode"), guide.wasteCode.isEmpty() ? QString() : guide.wasteCode},
            {QStringLiteral("WasteDescription"),
             guide.wasteDescription.isEmpty() ? QString() : guide.wasteDescription},
            {QStringLiteral("Quantity"), guide.quantity.isEmpty() ? QString() : guide.quantity},
        });
    }
    return rows;
}

// Looks for the guide within the given context only, so an identifier that exists in another
// context is reported as GUIDE_NOT_FOUND. guideId must have been set by the reader.
QList<SimRow> SimService::getGuide(const SimMobRequest &request, const SimContext &context) const
{
    const SimGuide *found = nullptr;
    for (const SimGuide &guide : context.guides) {
        if (guide.guideId == *request.guideId) {
            // The loop goes on after a match, so if an identifier were repeated, the last guide
            // would be returned.
            found = &guide;
        }
    }
    if (found == nullptr) {
        return failure(request, QStringLiteral("GUIDE_NOT_FOUND"),
                       QStringLiteral("A guia não existe neste contexto."));
    }
    const SimGuide &guide = *found;
    // Turns an empty text into a null string, so that a missing value reaches the writer in one
    // form. listGuides does the same inline.
    const auto optional = [](const QString &value) {
        return value.isEmpty() ? QString() : value;
    };
    // The field list is fixed: a value the guide lacks leaves a null string under its name, and
    // the field is not dropped.
    return {
        {
            {QStringLiteral("RecordType"), QStringLiteral("RESULT")},
            {QStringLiteral("Sequence"), QStringLiteral("0")},
            {QStringLiteral("Success"), trueText},
            {QStringLiteral("Code"), okCode},
            {QStringLiteral("Message"), QStringLiteral("Detalhe da guia.")},
            {QStringLiteral("ItemCount"), QStringLiteral("1")},
        },
        {
            {QStringLiteral("RecordType"), QStringLiteral("GUIDE")},
            {QStringLiteral("Sequence"), QStringLiteral("1")},
            {QStringLiteral("GuideId"), number(guide.guideId)},
            {QStringLiteral("Success"), trueText},
            {QStringLiteral("Code"), okCode},
            {QStringLiteral("StateCode"), guide.stateCode},
            {QStringLiteral("StateDescription"), _data.catalog().state(guide.stateCode)->description},
            {QStringLiteral("StateAtUtc"), guide.stateAtText},
            {QStringLiteral("OfficialNumber"), optional(guide.officialNumber)},
            {QStringLiteral("SenderEstablishment"), optional(guide.senderEstablishment)},
            {QStringLiteral("SenderLocality"), optional(guide.senderLocality)},
            {QStringLiteral("RecipientEstablishment"), optional(guide.recipientEstablishment)},
            {QStringLiteral("RecipientLocality"), optional(guide.recipientLocality)},
            {QStringLiteral("WasteCode"), optional(guide.wasteCode)},
            {QStringLiteral("WasteDescription"), optional(guide.wasteDescription)},
            {QStringLiteral("OperationCode"), optional(guide.operationCode)},
            {QStringLiteral("OperationDescription"), optional(guide.operationDescription)},
            {QStringLiteral("GroupCode"), optional(guide.groupCode)},
            {QStringLiteral("GroupDescription"), optional(guide.groupDescription)},
            {QStringLiteral("Quantity"), optional(guide.quantity)},
            {QStringLiteral("TransportEndedAt"), optional(guide.transportEndedAt)},
        },
    };
}

} // namespace ventora::sim

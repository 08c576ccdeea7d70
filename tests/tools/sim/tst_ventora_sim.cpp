// Talks raw HTTPS to the real ventora-sim executable, trusting only the test CA, and
// reads every reply with its own small XML walker: none of the client's code takes
// part, so a misunderstanding of the contract on either side shows up here.

#include "build_config.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

namespace {

// The SOAP 1.1 envelope namespace. Requests are built with it and replies are checked against it,
// so a reply in another SOAP version is refused by bodyChild() and isFault().
const QString soapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
// soapAction() appends the operation name straight to this value, so any separator between the two
// has to be part of the build constant itself.
const QString serviceNs = QString::fromUtf8(ventora::build::serviceNamespace);
const QString certificates = QStringLiteral(VTA_SIM_TEST_DIR "/certs");
// A version 4 UUID that the requests share unless a caller passes another id. The row "ComId not
// version 4" finds this exact text in a finished envelope and replaces it.
const QString comId = QStringLiteral("0b3e8a1c-5d2f-4a6b-9c7d-1e2f3a4b5c6d");
// Accepts either letter case and any UUID version; only the grouping of hexadecimal digits is
// checked.
const QRegularExpression uuidPattern(
    QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
// Seconds are mandatory; a fraction of one to seven digits and a zone are optional. The first 19
// characters are then the written date and time, which is what lets the tests compare timestamps
// with left(19). Capture 1 is the year. Ranges are not checked, so month 13 would match.
const QRegularExpression stateAtPattern(QStringLiteral(
    "^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(?:\\.\\d{1,7})?(?:Z|[+-]\\d{2}:\\d{2})?$"));
// At most 15 digits before the decimal point and 3 after it: "12.345" and "-7" match, while "1,5",
// ".5" and "1.2345" do not.
const QRegularExpression quantityPattern(QStringLiteral("^-?\\d{1,15}(?:\\.\\d{1,3})?$"));

using Row = QMap<QString, QString>;

// One element of a parsed reply. Children are held by value, so copying a node copies its whole
// subtree and the copy stays usable after the parsed root is gone.
struct Node {
    QString ns;
    QString prefix;
    QString name;
    // Counts real attributes only. The stream reader reports namespace declarations separately, so
    // an xmlns="" on an element does not make this non-zero.
    int attributes = 0;
    QList<Node> children;
    // Character data directly inside this element, not that of its descendants. Indentation
    // between children ends up here too, which is why callers trim it before deciding that an
    // element has stray text.
    QString text;
};

// Builds the tree in one pass with a stack of open elements: a start tag pushes, an end tag pops,
// and text goes to the element on top. Returns false with a message for malformed input, an empty
// document, a document type or an unresolved entity; the root may then be partly filled and must
// not be used.
bool parseTree(const QString &text, Node *root, QString *error)
{
    QXmlStreamReader reader(text);
    // These point into the children lists of the tree being built. That holds because only the
    // innermost open element gets new children, and none of its existing children is still open,
    // so a list that reallocates moves no node that the stack refers to.
    QList<Node *> open;
    bool seenRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            Node node{reader.namespaceUri().toString(),
                      reader.prefix().toString(),
                      reader.name().toString(),
                      static_cast<int>(reader.attributes().size()),
                      {},
                      {}};
            if (open.isEmpty()) {
                if (seenRoot) {
                    *error = "two root elements";
                    return false;
                }
                seenRoot = true;
                *root = node;
                open.append(root);
            } else {
                open.last()->children.append(node);
                // The pointer has to be taken from the list after the append, not from the local
                // node, which is a copy that ends with this case block.
                open.append(&open.last()->children.last());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (!open.isEmpty()) {
                // The reader may deliver one run of text in several pieces, so they are joined
                // rather than assigned.
                open.last()->text += reader.text();
            }
            break;
        // Predefined entities such as &amp;amp; arrive as ordinary characters. Only a reference
        // that the reader could not resolve comes here as EntityReference, and it is refused along
        // with any document type.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            *error = "document type or entity";
            return false;
        default:
            break;
        }
    }
    // On malformed input readNext() gives an invalid token, which the default case passes over,
    // and atEnd() then becomes true. The error therefore has to be looked up after the loop, or a
    // truncated reply would pass as a complete tree.
    if (reader.hasError() || !seenRoot) {
        *error = "not well-formed: " + reader.errorString();
        return false;
    }
    return true;
}

// Outcome of one HTTP exchange. A status of 0 means that no HTTP answer came, and networkError
// then says why; an HTTP error such as 500 keeps its status and body and leaves networkError
// empty.
struct Reply {
    int status = 0;
    QByteArray body;
    QString networkError;
};

// Sends one request and blocks until its reply is complete, running the event loop meanwhile.
// Nothing is judged here: the caller decides what status and body are acceptable. The action and
// content type are parameters so that the malformed request rows can send wrong ones.
Reply post(const QUrl &url, const QByteArray &soapAction, const QByteArray &body,
           const QByteArray &contentType = "text/xml; charset=utf-8")
{
    // A new manager for each call means that no connection, cookie or cached reply carries over
    // from one request to the next.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // This replaces the system's authorities instead of adding to them. A server whose certificate
    // does not chain to the test CA, or does not fit the host in the URL, fails the handshake and
    // ends as status 0.
    tls.setCaCertificates(QSslCertificate::fromPath(certificates + "/ca.crt"));
    request.setSslConfiguration(tls);
    // With redirects left to the caller, a 3xx answer shows up with its own status, and
    // bodyChild() rejects it instead of silently reading a page from elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("SOAPAction", soapAction);
    // Declared after the manager, so it is destroyed first. The manager is the parent of its
    // replies and would otherwise delete this one before the unique_ptr does.
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    Reply result;
    // isFinished() is asked first because a signal sent before the spy existed would not be
    // counted, and the wait would then run its full 60 seconds. On a timeout the status stays 0.
    if (!reply->isFinished() && !finished.wait(60000)) {
        result.networkError = "no reply";
        return result;
    }
    // Without an HTTP answer the attribute is an invalid variant, which converts to 0. That is the
    // value the next check relies on.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    if (result.status == 0) {
        result.networkError = reply->errorString();
    }
    return result;
}

// The double quotes are part of the header value, as SOAP 1.1 writes it. One malformed row strips
// them and expects a fault.
QByteArray soapAction(const QString &operation)
{
    return ('"' + serviceNs + operation + '"').toUtf8();
}

// The ampersand must go first: in the other order "<" would become "&lt;" and then "&amp;lt;".
// Quotes are left alone, so the result fits element content but not an attribute value.
QString escaped(QString text)
{
    return text.replace("&", "&amp;").replace("<", "&lt;");
}

// Builds the sign-in request with its three fields in the order the service requires. Two
// malformed rows edit this output by searching for its literal text, including the default device,
// so a change in spelling or order here has to be made in those rows too.
QByteArray accessEnvelope(const QString &user, const QString &password, const QString &device = "device-7f3a")
{
    return ("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + soapNs +
            "\"><soap:Body><Access xmlns=\"" + serviceNs + "\"><Username>" + escaped(user) +
            "</Username><Password>" + escaped(password) + "</Password><CelularId>" + escaped(device) +
            "</CelularId></Access></soap:Body></soap:Envelope>")
        .toUtf8();
}

// Wraps job fields in a Mob request. The xmlns="" takes the xml element and its content out of the
// service namespace, which the contract demands. The session, id and job are inserted as they are:
// the job must already be escaped XML, and placeholders such as "@session" pass through unchanged.
QByteArray mobEnvelope(const QString &session, const QString &jobChildren, const QString &id = comId)
{
    return ("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + soapNs +
            "\"><soap:Body><Mob xmlns=\"" + serviceNs + "\"><Session>" + session +
            "</Session><job><xml ComId=\"" + id + "\" xmlns=\"\">" + jobChildren +
            "</xml></job></Mob></soap:Body></soap:Envelope>")
        .toUtf8();
}

// Makes one leaf element, escaping the value but not the name. It cannot be nested, since the
// inner tags would be escaped as text; siblings are joined with + instead.
QString element(const QString &name, const QString &value)
{
    return "<" + name + ">" + escaped(value) + "</" + name + ">";
}

// Job for one page of guides. Empty filters are left out entirely rather than sent as empty
// elements, and the fields keep a fixed order with paging last. Nothing is range checked, so the
// malformed rows can use it for a page size of 101 or an impossible date.
QString guideListJob(const QString &contextId, qint64 page, qint64 pageSize, const QString &stateCode = {},
                     const QString &dateFrom = {}, const QString &dateTo = {})
{
    QString job = element("Action", "Vta.Guide.List") + element("ContextId", contextId);
    if (!stateCode.isEmpty()) {
        job += element("StateCode", stateCode);
    }
    if (!dateFrom.isEmpty()) {
        job += element("DateFrom", dateFrom);
    }
    if (!dateTo.isEmpty()) {
        job += element("DateTo", dateTo);
    }
    return job + element("Page", QString::number(page)) + element("PageSize", QString::number(pageSize));
}

// An unset optional sends no Search element, while an empty string sends an empty one. A plain
// QString() converts to a set optional, so lerJob(QString(), 1, 25) does send an empty Search.
QString lerJob(const std::optional<QString> &search, qint64 page, qint64 pageSize)
{
    return element("Action", "Vta.Catalog.ListLerCodes") + (search ? element("Search", *search) : QString()) +
           element("Page", QString::number(page)) + element("PageSize", QString::number(pageSize));
}

// True if the reply is a SOAP envelope whose Body holds a Fault and nothing else. The HTTP status
// is not looked at, so callers check that separately. An unreadable body counts as no fault.
bool isFault(const Reply &reply)
{
    Node root;
    QString error;
    if (!parseTree(QString::fromUtf8(reply.body), &root, &error) || root.name != "Envelope" ||
        root.ns != soapNs) {
        return false;
    }
    // The first Body in the SOAP namespace decides; an envelope without one falls through to
    // false.
    for (const Node &body : root.children) {
        if (body.name == "Body" && body.ns == soapNs) {
            return body.children.size() == 1 && body.children.first().name == "Fault" &&
                   body.children.first().ns == soapNs;
        }
    }
    return false;
}

// The single element child of the SOAP body, after the envelope checks.
bool bodyChild(const Reply &reply, Node *child, QString *error)
{
    // Faults are sent with status 500, so they stop here, and the message carries the whole body
    // to show the reason in the test log.
    if (reply.status != 200) {
        *error = QString("status %1 %2 %3")
                     .arg(reply.status)
                     .arg(reply.networkError, QString::fromUtf8(reply.body));
        return false;
    }
    Node root;
    if (!parseTree(QString::fromUtf8(reply.body), &root, error)) {
        return false;
    }
    // The Body must be the envelope's only child, so a reply with a Header is refused. The sizes
    // are tested before each first(), which must not be called on an empty list. Prefixes are not
    // compared, as the service may choose any for the SOAP namespace.
    if (root.name != "Envelope" || root.ns != soapNs || root.children.size() != 1 ||
        root.children.first().name != "Body" || root.children.first().ns != soapNs ||
        root.children.first().children.size() != 1 || !root.text.trimmed().isEmpty() ||
        !root.children.first().text.trimmed().isEmpty()) {
        *error = "wrong SOAP envelope";
        return false;
    }
    *child = root.children.first().children.first();
    return true;
}

// The payload inside a result element: one child element, or escaped text that is
// itself a document.
bool payload(const Node &result, Node *payloadRoot, bool *asText, QString *error)
{
    // A child element decides for the element form. It has already been parsed with the envelope,
    // so it takes part in the namespaces declared outside it.
    if (!result.children.isEmpty()) {
        if (result.children.size() != 1 || !result.text.trimmed().isEmpty()) {
            *error = "result element holds more than one element or stray text";
            return false;
        }
        *asText = false;
        *payloadRoot = result.children.first();
        return true;
    }
    *asText = true;
    // Reported separately from a parse error, so that an empty result is not mistaken for broken
    // XML.
    if (result.text.trimmed().isEmpty()) {
        *error = "empty result element";
        return false;
    }
    // The first parse has already undone the escaping, so this text is parsed as a document of its
    // own and inherits no namespace from the envelope. It is trimmed because an XML declaration is
    // only allowed at the very start.
    return parseTree(result.text.trimmed(), payloadRoot, error);
}

// Turns a two-level structure into maps from field name to text, refusing anything that does not
// fit it: foreign row names, prefixes, attributes, nested fields or stray text. Rows are appended,
// so the list should start empty; if a later row is malformed, the earlier ones stay in it.
bool readRows(const Node &parent, const QString &rowName, const QString &ns, QList<Row> *rows, QString *error)
{
    if (!parent.text.trimmed().isEmpty()) {
        *error = "text inside " + parent.name;
        return false;
    }
    // An empty parent is valid and gives no rows; callers that need records check the count
    // themselves.
    for (const Node &row : parent.children) {
        if (row.name != rowName || row.ns != ns || !row.prefix.isEmpty() || row.attributes != 0 ||
            !row.text.trimmed().isEmpty()) {
            *error = "malformed row " + row.name;
            return false;
        }
        Row fields;
        // A repeated field is refused because inserting it into the map would silently replace the
        // first value.
        for (const Node &field : row.children) {
            if (!field.children.isEmpty() || field.attributes != 0 || field.ns != ns ||
                !field.prefix.isEmpty() || fields.contains(field.name)) {
                *error = "malformed field " + field.name;
                return false;
            }
            // Once stored, an absent field and an empty one look alike to callers, since value()
            // gives an empty string for both. Checks with isEmpty() therefore accept either.
            fields.insert(field.name, field.text.trimmed());
        }
        rows->append(fields);
    }
    return true;
}

// A Mob reply sorted into its one summary record and its data records, the latter in the order
// received. The flag tells whether the payload came as escaped text.
struct Dataset {
    bool asText = false;
    Row result;
    QList<Row> items;
};

// Peels a Mob reply layer by layer: envelope, response and result elements, payload, then rows.
// True means that the shape is right, not that the action succeeded; a business failure also reads
// well, so callers look at Success and Code. Pass a new Dataset each time, as items are appended.
bool readDataset(const Reply &reply, Dataset *dataset, QString *error)
{
    Node response;
    if (!bodyChild(reply, &response, error)) {
        return false;
    }
    if (response.name != "MobResponse" || response.ns != serviceNs || response.children.size() != 1 ||
        response.children.first().name != "MobResult" || response.children.first().ns != serviceNs) {
        *error = "no MobResponse/MobResult in the service namespace";
        return false;
    }
    Node message;
    if (!payload(response.children.first(), &message, &dataset->asText, error)) {
        return false;
    }
    // The dataset must have left the service namespace, in both the element and the text form.
    // readAccess() is more lenient here and takes either.
    if (message.name != "Message" || !message.ns.isEmpty() || !message.prefix.isEmpty() ||
        message.attributes != 0) {
        *error = "dataset root is not an unqualified Message without attributes";
        return false;
    }
    QList<Row> rows;
    if (!readRows(message, "Empresa", QString(), &rows, error)) {
        return false;
    }
    int results = 0;
    // Only RecordType tells the summary from the data, so the RESULT record may stand anywhere
    // among the rows.
    for (const Row &row : rows) {
        if (row.value("RecordType") == "RESULT") {
            dataset->result = row;
            ++results;
        } else {
            dataset->items.append(row);
        }
    }
    // With no summary there would be nothing to judge the action by, and with two the later one
    // would have overwritten the first.
    if (results != 1) {
        *error = QString("%1 result records").arg(results);
        return false;
    }
    return true;
}

// A sign-in reply: its records as sent, repeated ones included, together with the payload's form
// and namespace, which datasetShapeOption() compares.
struct AccessPayload {
    bool asText = false;
    QString ns;
    QList<Row> records;
};

// Reads a sign-in reply in the same layers as readDataset(), but there is no summary record: each
// row is a Session element. A refused sign-in also reads well here and has to be recognised by the
// content of its record.
bool readAccess(const Reply &reply, AccessPayload *access, QString *error)
{
    Node response;
    if (!bodyChild(reply, &response, error)) {
        return false;
    }
    if (response.name != "AccessResponse" || response.ns != serviceNs || response.children.size() != 1 ||
        response.children.first().name != "AccessResult" || response.children.first().ns != serviceNs) {
        *error = "no AccessResponse/AccessResult in the service namespace";
        return false;
    }
    Node message;
    if (!payload(response.children.first(), &message, &access->asText, error)) {
        return false;
    }
    // Both namespaces are allowed because the payload inherits the service namespace as an element
    // but has none as text.
    if (message.name != "Message" || (!message.ns.isEmpty() && message.ns != serviceNs)) {
        *error = "payload is not Message without namespace or in the service namespace";
        return false;
    }
    access->ns = message.ns;
    // The rows must be in the same namespace as their Message, whichever it was; a mixture fails.
    return readRows(message, "Session", message.ns, &access->records, error);
}

// One running ventora-sim process.
class Sim {
public:
    // Ends the process with the object, so a test that stops at a failed check leaves no server
    // running.
    ~Sim()
    {
        if (_process.state() != QProcess::NotRunning) {
            // The spy is set up before the kill so that the signal cannot be missed, and the wait
            // gives the process time to end before QProcess itself is destroyed.
            QSignalSpy finished(&_process, &QProcess::finished);
            _process.kill();
            finished.wait(30000);
        }
    }

    // Starts the service and returns once it has announced its port, which makes the endpoint
    // usable. Port 0 asks the system for a free port, so several services can run side by side.
    // Returns false if the process ends, stays silent for 120 seconds or prints something else
    // first.
    bool start(const QStringList &extra, QString *error)
    {
        _process.setProgram(QStringLiteral(VTA_SIM_EXECUTABLE));
        _process.setArguments(QStringList{"--port", "0", "--cert", certificates + "/server.crt", "--key",
                                          certificates + "/server.key"} +
                              extra);
        _process.start();
        // The wait keeps the event loop running, which QProcess needs to receive output and notice
        // an exit. Watching for the exit as well makes a failed start return at once rather than
        // after two minutes.
        const bool ready = QTest::qWaitFor(
            [this] { return _process.canReadLine() || _process.state() == QProcess::NotRunning; }, 120000);
        // A process that has ended also counts as ready above, so the presence of a line is
        // checked again before reading.
        if (!ready || !_process.canReadLine()) {
            *error = "ventora-sim did not start: " + QString::fromLocal8Bit(_process.readAllStandardError());
            return false;
        }
        const QString first = QString::fromUtf8(_process.readLine()).trimmed();
        static const QRegularExpression portLine(QStringLiteral("^port=(\\d+)$"));
        const QRegularExpressionMatch match = portLine.match(first);
        // toUInt() gives 0 for a number out of range as well as for "0", so both are refused here.
        if (!match.hasMatch() || match.captured(1).toUInt() == 0) {
            *error = "unexpected first line: " + first;
            return false;
        }
        // Only the path is taken from the configured service address; host and port are those of
        // the local process, so the tests do not reach the configured host. Giving both values to
        // one arg() call keeps a percent sign in the path from being taken as a placeholder.
        endpoint = QUrl(QString("https://127.0.0.1:%1%2")
                            .arg(match.captured(1), QUrl(QString::fromUtf8(ventora::build::apiUrl)).path()));
        return true;
    }

    // Gives a test access to the state and exit code, which matter when the service is expected to
    // refuse its start.
    QProcess &process() { return _process; }

    // Returns the raw reply, so a test can check a refused sign-in as well as a good one. Needs a
    // successful start() first.
    Reply access(const QString &user, const QString &password)
    {
        return post(endpoint, soapAction("Access"), accessEnvelope(user, password));
    }

    // The session goes into the request unescaped and unchecked. A session that the service does
    // not know is answered with a dataset, not a fault.
    Reply mob(const QString &session, const QString &job)
    {
        return post(endpoint, soapAction("Mob"), mobEnvelope(session, job));
    }

    // Session of each company, in the order the service listed them.
    QList<std::pair<QString, QString>> signIn(const QString &user, const QString &password, QString *error)
    {
        // Signs in and reduces each record to company and session. A repeated record gives a
        // repeated pair, and the outcome of the sign-in is not judged here; an unreadable reply
        // gives an empty list and sets the error.
        AccessPayload access;
        QList<std::pair<QString, QString>> sessions;
        // The local variable hides the method of the same name, hence the explicit this.
        if (!readAccess(this->access(user, password), &access, error)) {
            return sessions;
        }
        for (const Row &record : access.records) {
            sessions.append({record.value("Empresa"), record.value("Sessao")});
        }
        return sessions;
    }

    // Each call signs in again and so obtains a new session for the company, leaving earlier ones
    // valid. Callers test for an empty result: it means that the reply was unreadable or that the
    // company is not among those listed, and only the first case sets the error.
    QString sessionFor(const QString &user, const QString &password, const QString &company, QString *error)
    {
        for (const auto &[code, session] : signIn(user, password, error)) {
            if (code == company) {
                return session;
            }
        }
        return {};
    }

    // Context identifier of the company's context with this description.
    QString contextId(const QString &session, const QString &description, QString *error)
    {
        Dataset dataset;
        if (!readDataset(mob(session, element("Action", "Vta.Context.ListAuthorized")), &dataset, error)) {
            return {};
        }
        // Descriptions are compared exactly, including case, accents and the long dash. A dataset
        // that reports a business failure without items ends in the message below.
        for (const Row &item : dataset.items) {
            if (item.value("ProfileDescription") == description) {
                return item.value("ContextId");
            }
        }
        *error = "no context " + description;
        return {};
    }

    // Set by a successful start() and empty before that. malformedRequestsGetAFault() posts to it
    // directly, since it needs control over the headers.
    QUrl endpoint;

private:
    QProcess _process;
};

// Has to match the service's text character for character, because contextId() looks the context
// up by it.
const QString producerContext = QStringLiteral("Produtor — Unidade de Matosinhos");

} // namespace

// Lets the optional travel in a QVariant, which is how Qt Test stores data columns and QFETCH
// reads them back. The macro must stand at global scope, after the anonymous namespace.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestVentoraSim : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot before the others. A slot ending in _data supplies the rows for the
    // slot of the same name without the ending, which then runs once for each row.
    void initTestCase();

    void accessAnswersLegacyPayload_data();
    void accessAnswersLegacyPayload();
    void sessionsStayValidAfterAnotherSignIn();

    void mobActionsAnswerTheirContract_data();
    void mobActionsAnswerTheirContract();
    void catalogsCarryTheirValues();
    void authorizedContextsFollowTheProfileRules();

    void lerSearchAndPaging_data();
    void lerSearchAndPaging();

    void guidePaging_data();
    void guidePaging();
    void guideFiltersPartitionTheList_data();
    void guideFiltersPartitionTheList();
    void guideDetailMatchesTheList();

    void businessFailures_data();
    void businessFailures();
    void idleSessionExpires();

    void malformedRequestsGetAFault_data();
    void malformedRequestsGetAFault();

    void datasetShapeOption_data();
    void datasetShapeOption();
    void dataFolderReplacesTheCatalogs();
    void sameDataEveryRun();

private:
    // The service that most tests share. Tests that need other options start one of their own, so
    // the catalogs and the idle limit stay the same here throughout the run.
    Sim _sim;
    // One session reused by many tests, so it must stay in force until the last of them.
    QString _recivale;
    // Belongs to the company of the shared session. With the session of another company the
    // service refuses it as not authorized, which one failure row relies on.
    QString _producerContextId;
};

// Sets up what the other tests depend on, in order: service, session, then the context that only
// the session can look up. If a check fails here, Qt Test skips the remaining tests instead of
// letting each one fail.
void TestVentoraSim::initTestCase()
{
    QString error;
    // An hour of allowed idleness keeps the shared session from expiring while other tests run.
    QVERIFY2(_sim.start({"--idle-seconds", "3600"}, &error), qPrintable(error));
    _recivale = _sim.sessionFor("ana.silva", "Ventora#2024", "RECIVALE", &error);
    QVERIFY2(!_recivale.isEmpty(), qPrintable(error));
    _producerContextId = _sim.contextId(_recivale, producerContext, &error);
    QVERIFY2(!_producerContextId.isEmpty(), qPrintable(error));
}

// The companies are the distinct ones in the order expected, while the record count covers each
// record sent. An empty company list marks a sign-in that must be refused, which still sends one
// record.
void TestVentoraSim::accessAnswersLegacyPayload_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("companies");
    QTest::addColumn<int>("records");

    QTest::newRow("several companies")
        << "ana.silva"
        << "Ventora#2024" << QStringList{"RECIVALE", "TRANSNORTE", "ECOLIS"} << 3;
    QTest::newRow("one company") << "rita.sousa"
                                 << "Padaria.26" << QStringList{"PADARIA"} << 1;
    // Four records for three companies: one record comes twice, and the test requires the two to
    // be identical.
    QTest::newRow("exact repeated record")
        << "joao.costa"
        << "Guias!2025" << QStringList{"TRANSNORTE", "METALUSA", "ANTIGA"} << 4;
    // Differs from the right password only in the case of its first letter, so it shows that
    // passwords are case-sensitive. The row with capitals does the same for user names.
    QTest::newRow("wrong password") << "ana.silva"
                                    << "ventora#2024" << QStringList{} << 1;
    QTest::newRow("unknown user") << "pedro"
                                  << "Ventora#2024" << QStringList{} << 1;
    QTest::newRow("user name in capitals") << "ANA.SILVA"
                                           << "Ventora#2024" << QStringList{} << 1;
    QTest::newRow("empty credentials") << ""
                                       << "" << QStringList{} << 1;
}

// A refused sign-in is not a fault: it is an ordinary reply with one record whose Session field
// reads "Nop". On success that field has to be empty, and the session identifier is in Sessao
// instead.
void TestVentoraSim::accessAnswersLegacyPayload()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QStringList, companies);
    QFETCH(int, records);

    AccessPayload access;
    QString error;
    QVERIFY2(readAccess(_sim.access(user, password), &access, &error), qPrintable(error));
    QCOMPARE(access.records.size(), records);

    if (companies.isEmpty()) {
        QCOMPARE(access.records.first().value("Session"), QString("Nop"));
        return;
    }
    QStringList seen;
    QHash<QString, Row> byCompany;
    QSet<QString> sessions;
    for (const Row &record : access.records) {
        const QString company = record.value("Empresa");
        // A repeat must equal the first record in every field and is then skipped. Otherwise the
        // list of companies would be longer than expected: for the row with four records it must
        // end with three.
        if (byCompany.contains(company)) {
            QCOMPARE(record, byCompany.value(company));
            continue;
        }
        byCompany.insert(company, record);
        seen.append(company);
        QVERIFY(uuidPattern.match(record.value("Sessao")).hasMatch());
        QVERIFY(record.value("Sessao") != "00000000-0000-0000-0000-000000000000");
        // Folded to lower case so that two spellings of one identifier count once in the check for
        // a distinct session per company.
        sessions.insert(record.value("Sessao").toLower());
        QCOMPARE(record.value("Utilizador"), user);
        QVERIFY(QRegularExpression("^[1-9][0-9]*$").match(record.value("UserID")).hasMatch());
        QVERIFY(record.value("Session").isEmpty());
        QCOMPARE(record.value("Pais"), QString("PT"));
    }
    // A list comparison, so the order in which the service names the companies is part of the
    // contract.
    QCOMPARE(seen, companies);
    QCOMPARE(sessions.size(), companies.size());
}

// Signs in twice for one company and then validates both sessions, so a service that kept only the
// latest session for each user would fail on the first.
void TestVentoraSim::sessionsStayValidAfterAnotherSignIn()
{
    QString error;
    const QString first = _sim.sessionFor("ana.silva", "Ventora#2024", "TRANSNORTE", &error);
    const QString second = _sim.sessionFor("ana.silva", "Ventora#2024", "TRANSNORTE", &error);
    QVERIFY2(!first.isEmpty() && !second.isEmpty(), qPrintable(error));
    QVERIFY(first != second);
    // The upper-case spelling of the first session must be accepted too: identifiers are compared
    // without regard to case.
    for (const QString &session : {first, second, first.toUpper()}) {
        Dataset dataset;
        QVERIFY2(readDataset(_sim.mob(session, element("Action", "Vta.Session.Validate")), &dataset, &error),
                 qPrintable(error));
        QCOMPARE(dataset.result.value("Success"), QString("true"));
        QCOMPARE(dataset.result.value("CompanyCode"), QString("TRANSNORTE"));
        // An absent or non-numeric value converts to 0 and so fails as well.
        QVERIFY(dataset.result.value("LegacyExpiryRuleHours").toInt() >= 1);
        QVERIFY(stateAtPattern.match(dataset.result.value("StartedAt")).hasMatch());
        QVERIFY(stateAtPattern.match(dataset.result.value("LastActivityAt")).hasMatch());
    }
}

// One row for each action: the job, the record type of its items, the fields that must have a
// value in each item, and the number of items. Fields that may be empty are left out of the list
// and so are not checked here.
void TestVentoraSim::mobActionsAnswerTheirContract_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("itemType");
    QTest::addColumn<QStringList>("itemFields");
    QTest::addColumn<int>("items");

    // Validation answers with the summary record alone, so there is no item type and the count is
    // 0.
    QTest::newRow("validateSession") << element("Action", "Vta.Session.Validate") << "" << QStringList{} << 0;
    QTest::newRow("listCompanies") << element("Action", "Vta.Context.ListCompanies") << "COMPANY"
                                   << QStringList{"CompanyCode", "CompanyName"} << 3;
    QTest::newRow("listStates") << element("Action", "Vta.Catalog.ListStates") << "STATE"
                                << QStringList{"StateCode", "Description", "IsOpen", "IsFinal"} << 8;
    // The 28 operations are the 13 R codes and 15 D codes that catalogsCarryTheirValues() looks
    // for one by one.
    QTest::newRow("listOperations") << element("Action", "Vta.Catalog.ListOperations") << "OPERATION"
                                    << QStringList{"OperationCode", "Description"} << 28;
    QTest::newRow("listGroupsAndFlows") << element("Action", "Vta.Catalog.ListGroupsAndFlows") << "CATALOG"
                                        << QStringList{"CatalogType", "CatalogCode", "Description"} << 13;
    QTest::newRow("listAuthorized") << element("Action", "Vta.Context.ListAuthorized") << "CONTEXT"
                                    << QStringList{"ContextId", "ProfileCode", "ProfileDescription",
                                                   "RoleCode", "RequiresEntity"}
                                    << 3;
    QTest::newRow("listLerCodes") << lerJob(QString(), 1, 25) << "LER"
                                  << QStringList{"LerCode", "Description"} << 25;
    // "guides" and "guide" are markers, not jobs. The test replaces them with real ones, since a
    // guide's identifier must first be read from a list.
    QTest::newRow("listGuides") << "guides"
                                << "GUIDE"
                                << QStringList{"GuideId",          "Page",      "PageSize", "StateCode",
                                               "StateDescription", "StateAtUtc"}
                                << 25;
    QTest::newRow("getGuide") << "guide"
                              << "GUIDE"
                              << QStringList{"GuideId",    "StateCode",           "StateDescription",
                                             "StateAtUtc", "SenderEstablishment", "RecipientEstablishment"}
                              << 1;
}

// Checks the rules common to the successful actions: a summary with sequence 0 and code OK, an
// ItemCount equal to the items really sent, and items of one type that each report success.
void TestVentoraSim::mobActionsAnswerTheirContract()
{
    QFETCH(QString, job);
    QFETCH(QString, itemType);
    QFETCH(QStringList, itemFields);
    QFETCH(int, items);

    QString error;
    // For "guide", the first guide on page one is used, so the test does not depend on a fixed
    // identifier.
    if (job == "guides" || job == "guide") {
        Dataset list;
        QVERIFY2(readDataset(_sim.mob(_recivale, guideListJob(_producerContextId, 1, 25)), &list, &error),
                 qPrintable(error));
        job = job == "guides"
                  ? guideListJob(_producerContextId, 1, 25)
                  : element("Action", "Vta.Guide.Get") + element("ContextId", _producerContextId) +
                        element("GuideId", list.items.first().value("GuideId"));
    }
    Dataset dataset;
    QVERIFY2(readDataset(_sim.mob(_recivale, job), &dataset, &error), qPrintable(error));

    QCOMPARE(dataset.result.value("Sequence"), QString("0"));
    QCOMPARE(dataset.result.value("Success"), QString("true"));
    QCOMPARE(dataset.result.value("Code"), QString("OK"));
    QVERIFY(!dataset.result.value("Message").isEmpty());
    QCOMPARE(dataset.result.value("ItemCount"), QString::number(items));
    QCOMPARE(dataset.items.size(), items);
    // Collecting the sequences shows at the end that no two items share one. With no items the set
    // is empty and the final comparison is 0 with 0.
    QSet<QString> sequences;
    for (const Row &item : dataset.items) {
        QCOMPARE(item.value("RecordType"), itemType);
        QCOMPARE(item.value("Success"), QString("true"));
        QCOMPARE(item.value("Code"), QString("OK"));
        // Sequence 0 is kept for the summary. Text that is not a number converts to 0 and fails
        // here too.
        QVERIFY(item.value("Sequence").toLongLong() >= 1);
        sequences.insert(item.value("Sequence"));
        for (const QString &field : itemFields) {
            QVERIFY2(!item.value(field).isEmpty(), qPrintable(field));
        }
    }
    QCOMPARE(sequences.size(), items);
}

// Looks into the content of the catalogs, where mobActionsAnswerTheirContract() checks only their
// shape and size.
void TestVentoraSim::catalogsCarryTheirValues()
{
    QString error;
    Dataset states;
    QVERIFY2(readDataset(_sim.mob(_recivale, element("Action", "Vta.Catalog.ListStates")), &states, &error),
             qPrintable(error));
    int open = 0;
    int final = 0;
    for (const Row &state : states.items) {
        QVERIFY(state.value("StateCode").size() <= 2);
        QVERIFY(state.value("IsOpen") == "true" || state.value("IsOpen") == "false");
        QVERIFY(state.value("IsFinal") == "true" || state.value("IsFinal") == "false");
        // A state may be open, final or neither, but not both.
        QVERIFY(!(state.value("IsOpen") == "true" && state.value("IsFinal") == "true"));
        // A true comparison adds 1. The catalog must have at least one open and one final state,
        // or a service that answered "false" throughout would pass.
        open += state.value("IsOpen") == "true";
        final += state.value("IsFinal") == "true";
    }
    QVERIFY(open > 0 && final > 0);

    Dataset operations;
    QVERIFY2(readDataset(_sim.mob(_recivale, element("Action", "Vta.Catalog.ListOperations")), &operations,
                         &error),
             qPrintable(error));
    QHash<QString, QString> byCode;
    for (const Row &operation : operations.items) {
        byCode.insert(operation.value("OperationCode"), operation.value("Description"));
    }
    // Together with the total of 28 checked elsewhere, these two loops leave no room for further
    // codes.
    for (int number = 1; number <= 13; ++number) {
        QVERIFY(byCode.contains(QString("R%1").arg(number)));
    }
    for (int number = 1; number <= 15; ++number) {
        QVERIFY(byCode.contains(QString("D%1").arg(number)));
    }
    // These texts must arrive with their accents intact, which also shows that the encoding
    // survives the trip, and they use the current Portuguese spelling.
    QVERIFY(byCode.value("D3").startsWith("Injeção em profundidade"));
    QVERIFY(byCode.value("D3").contains("injeção de resíduos"));
    QVERIFY(byCode.value("D6").contains("com exceção dos mares"));
    // The older spelling writes "injecção" and "excepção"; either cluster in these texts would
    // betray it.
    QVERIFY(!byCode.value("D3").contains("cç") && !byCode.value("D6").contains("pç"));

    Dataset catalog;
    QVERIFY2(readDataset(_sim.mob(_recivale, element("Action", "Vta.Catalog.ListGroupsAndFlows")), &catalog,
                         &error),
             qPrintable(error));
    QSet<QString> types;
    for (const Row &item : catalog.items) {
        types.insert(item.value("CatalogType"));
    }
    // Both kinds must occur and no third one may.
    QCOMPARE(types, (QSet<QString>{"GROUP", "FLOW"}));
}

// Uses a company with several kinds of context and checks how the profile determines the other
// fields of each.
void TestVentoraSim::authorizedContextsFollowTheProfileRules()
{
    QString error;
    const QString transnorte = _sim.sessionFor("ana.silva", "Ventora#2024", "TRANSNORTE", &error);
    QVERIFY2(!transnorte.isEmpty(), qPrintable(error));
    Dataset dataset;
    QVERIFY2(
        readDataset(_sim.mob(transnorte, element("Action", "Vta.Context.ListAuthorized")), &dataset, &error),
        qPrintable(error));
    // The full list of permitted fields, summary fields included. Any other field fails the test,
    // so a new one in the service has to be added here on purpose.
    const QSet<QString> allowed{"RecordType",    "Sequence",     "Success",
                                "Code",          "Message",      "ItemCount",
                                "ContextId",     "ProfileCode",  "ProfileDescription",
                                "RoleCode",      "FunctionCode", "EntityDisplayName",
                                "RequiresEntity"};
    // The role letter follows from the profile. A profile outside this table fails the test before
    // its role is compared.
    QHash<QString, QString> roles{{"PRODUCER", "P"}, {"TRANSPORTER", "T"}, {"RECIPIENT", "D"}};
    QHash<QString, int> profiles;
    QSet<QString> identifiers;
    for (qsizetype index = 0; index < dataset.items.size(); ++index) {
        const Row &context = dataset.items[index];
        for (const QString &field : context.keys()) {
            QVERIFY2(allowed.contains(field), qPrintable(field));
        }
        QCOMPARE(context.value("Sequence"), QString::number(index + 1));
        QVERIFY(uuidPattern.match(context.value("ContextId")).hasMatch());
        identifiers.insert(context.value("ContextId").toLower());
        const QString profile = context.value("ProfileCode");
        QVERIFY(roles.contains(profile));
        QCOMPARE(context.value("RoleCode"), roles.value(profile));
        // Only a transporter has a function code. For the other profiles the expected value is the
        // empty string, which an absent field also satisfies.
        QCOMPARE(context.value("FunctionCode"), profile == "TRANSPORTER" ? QString("MANAGER") : QString());
        QCOMPARE(context.value("RequiresEntity"), QString("true"));
        QVERIFY(context.value("ProfileDescription").size() <= 100);
        // These fields may be present in a context record but must not have a value.
        QVERIFY(context.value("Message").isEmpty() && context.value("ItemCount").isEmpty() &&
                context.value("EntityDisplayName").isEmpty());
        ++profiles[profile];
    }
    QCOMPARE(identifiers.size(), dataset.items.size());
    // The two counts are fixed for this company; recipient contexts are permitted by the rules
    // above but not counted.
    QCOMPARE(profiles.value("TRANSPORTER"), 2);
    QCOMPARE(profiles.value("PRODUCER"), 1);
}

// The total counts all matches and the items only those on the requested page. An empty code
// prefix or first code means that the row makes no claim about it.
void TestVentoraSim::lerSearchAndPaging_data()
{
    QTest::addColumn<std::optional<QString>>("search");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("codePrefix");
    QTest::addColumn<QString>("firstCode");

    using S = std::optional<QString>;
    QTest::newRow("no search") << S() << 1 << 25 << 842 << 25 << ""
                               << "01 01 01";
    // An empty Search must give the same result as none at all.
    QTest::newRow("empty search") << S("") << 1 << 25 << 842 << 25 << ""
                                  << "01 01 01";
    // Code searches ignore the spaces, so this row and the next expect the same five codes.
    QTest::newRow("code with spaces") << S("17 01") << 1 << 25 << 5 << 5 << "17 01 "
                                      << "17 01 01";
    QTest::newRow("code without spaces") << S("1701") << 1 << 25 << 5 << 5 << "17 01 "
                                         << "17 01 01";
    // A trailing asterisk limits the search to hazardous codes: one of the five remains.
    QTest::newRow("hazardous code") << S("17 01*") << 1 << 25 << 1 << 1 << "17 01 "
                                    << "17 01 06*";
    // Text searches ignore accents and case, so "betao" and "BETÃO" must find the same four
    // entries.
    QTest::newRow("text without accent") << S("betao") << 1 << 25 << 4 << 4 << ""
                                         << "10 13 14";
    QTest::newRow("text in capitals") << S("BETÃO") << 1 << 25 << 4 << 4 << ""
                                      << "10 13 14";
    QTest::newRow("third page") << S() << 3 << 25 << 842 << 25 << ""
                                << "02 05 02";
    // 33 full pages hold 33 × 25 = 825 codes, which leaves 842 − 825 = 17 for page 34.
    QTest::newRow("last partial page") << S() << 34 << 25 << 842 << 17 << ""
                                       << "20 01 36";
    // A page past the end is not an error: it comes back empty with the total unchanged.
    QTest::newRow("beyond the end") << S() << 35 << 25 << 842 << 0 << ""
                                    << "";
    // 200 is the largest page size accepted; the malformed rows show 201 being refused. Four pages
    // hold 800 codes, so the fifth has 42.
    QTest::newRow("largest page") << S() << 5 << 200 << 842 << 42 << ""
                                  << "";
    QTest::newRow("no match") << S("xyzzy") << 1 << 25 << 0 << 0 << ""
                              << "";
}

// The summary must repeat the requested page and size as well as give the counts, since a client
// works out the remaining pages from them.
void TestVentoraSim::lerSearchAndPaging()
{
    QFETCH(std::optional<QString>, search);
    QFETCH(int, page);
    QFETCH(int, pageSize);
    QFETCH(int, total);
    QFETCH(int, items);
    QFETCH(QString, codePrefix);
    QFETCH(QString, firstCode);

    Dataset dataset;
    QString error;
    QVERIFY2(readDataset(_sim.mob(_recivale, lerJob(search, page, pageSize)), &dataset, &error),
             qPrintable(error));
    QCOMPARE(dataset.result.value("Page"), QString::number(page));
    QCOMPARE(dataset.result.value("PageSize"), QString::number(pageSize));
    QCOMPARE(dataset.result.value("TotalRecords"), QString::number(total));
    QCOMPARE(dataset.result.value("ItemCount"), QString::number(items));
    QCOMPARE(dataset.items.size(), items);
    // Sequences run through the whole result, not the page. Page 34 starts at 33 × 25 = 825, so
    // its items are numbered 826 to 842.
    const int start = (page - 1) * pageSize;
    for (int index = 0; index < items; ++index) {
        const Row &ler = dataset.items[index];
        QCOMPARE(ler.value("Sequence"), QString::number(start + index + 1));
        QVERIFY(QRegularExpression("^\\d{2} \\d{2} \\d{2}\\*?$").match(ler.value("LerCode")).hasMatch());
        // With an empty prefix this holds for any code.
        QVERIFY(ler.value("LerCode").startsWith(codePrefix));
    }
    if (!firstCode.isEmpty()) {
        QCOMPARE(dataset.items.first().value("LerCode"), firstCode);
    }
}

// 150 guides fill six pages of 25 exactly, so page 7 is the first empty one. With 100 to a page
// the second has 50, and a context with 37 guides leaves 12 on its second page.
void TestVentoraSim::guidePaging_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("items");

    QTest::newRow("first page") << producerContext << 1 << 25 << 150 << 25;
    QTest::newRow("last full page") << producerContext << 6 << 25 << 150 << 25;
    QTest::newRow("past the end") << producerContext << 7 << 25 << 150 << 0;
    QTest::newRow("largest page size") << producerContext << 2 << 100 << 150 << 50;
    QTest::newRow("remainder") << "Destinatário — Aterro Sanitário de Ermesinde" << 2 << 25 << 37 << 12;
    // A context without guides is still a success, with a total of 0.
    QTest::newRow("no guides") << "Destinatário — Ecocentro da Maia" << 1 << 25 << 0 << 0;
}

// Reads one page and checks its summary, numbering, order and field limits. The context is looked
// up by its description for each row, in the session shared by the tests.
void TestVentoraSim::guidePaging()
{
    QFETCH(QString, context);
    QFETCH(int, page);
    QFETCH(int, pageSize);
    QFETCH(int, total);
    QFETCH(int, items);

    QString error;
    const QString contextId = _sim.contextId(_recivale, context, &error);
    QVERIFY2(!contextId.isEmpty(), qPrintable(error));
    Dataset dataset;
    QVERIFY2(readDataset(_sim.mob(_recivale, guideListJob(contextId, page, pageSize)), &dataset, &error),
             qPrintable(error));
    QCOMPARE(dataset.result.value("TotalRecords"), QString::number(total));
    QCOMPARE(dataset.result.value("ItemCount"), QString::number(items));
    QCOMPARE(dataset.result.value("Page"), QString::number(page));
    QCOMPARE(dataset.result.value("PageSize"), QString::number(pageSize));
    // Guide fields belong to the guide records and must not leak into the summary.
    QVERIFY(dataset.result.value("GuideId").isEmpty() && dataset.result.value("StateCode").isEmpty());
    QCOMPARE(dataset.items.size(), items);

    QSet<QString> guideIds;
    const int offset = (page - 1) * pageSize;
    // Sorts after any real timestamp as text, so the first guide passes the order check without a
    // special case.
    QString previousStateAt = "9999";
    for (int index = 0; index < items; ++index) {
        const Row &guide = dataset.items[index];
        QCOMPARE(guide.value("Sequence"), QString::number(offset + index + 1));
        // Unlike the items of the LER list, each guide repeats the paging values of its page.
        QCOMPARE(guide.value("Page"), QString::number(page));
        QCOMPARE(guide.value("PageSize"), QString::number(pageSize));
        QVERIFY(guide.value("Message").isEmpty() && guide.value("TotalRecords").isEmpty());
        guideIds.insert(guide.value("GuideId"));
        QVERIFY(guide.value("StateCode").size() <= 2);
        const QRegularExpressionMatch stateAt = stateAtPattern.match(guide.value("StateAtUtc"));
        QVERIFY2(stateAt.hasMatch(), qPrintable(guide.value("StateAtUtc")));
        QVERIFY(stateAt.captured(1).toInt() >= 2023 && stateAt.captured(1).toInt() <= 2026);
        // Newest first, by the written date and time.
        const QString local = guide.value("StateAtUtc").left(19);
        // Equal times are allowed. The cut at 19 characters drops the fraction and the zone, so
        // two guides with different offsets are compared by their written time and not by the
        // instant.
        QVERIFY(local <= previousStateAt);
        previousStateAt = local;
        // The quantity is optional, and its format is checked only if it is there.
        if (!guide.value("Quantity").isEmpty()) {
            QVERIFY2(quantityPattern.match(guide.value("Quantity")).hasMatch(),
                     qPrintable(guide.value("Quantity")));
        }
        QVERIFY(guide.value("OfficialNumber").size() <= 100 && guide.value("WasteDescription").size() <= 250);
    }
    // No guide may appear twice on one page.
    QCOMPARE(guideIds.size(), items);
}

// Each row is a set of filters that do not overlap and together cover all the guides. The second
// column is read according to the first: a state code, a year, or two dates separated by a slash.
void TestVentoraSim::guideFiltersPartitionTheList_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("values");

    // The same number of states as the catalog lists. A guide in any other state would be left out
    // of the sum and fail the test.
    QTest::newRow("every state") << "state" << QStringList{"RA", "EM", "ET", "RC", "CR", "CO", "RJ", "AN"};
    QTest::newRow("every year") << "year" << QStringList{"2023", "2024", "2025", "2026"};
    // Each range begins on the day after the one before it. The middle one is a single day, which
    // finds guides only if both limits are inclusive. The outermost dates are the limits of what
    // is accepted: one day further on either side gets a fault.
    QTest::newRow("halves of 2024 and the rest")
        << "range"
        << QStringList{"1753-01-01/2023-12-31", "2024-01-01/2024-06-30", "2024-07-01/2024-07-01",
                       "2024-07-02/2024-12-31", "2025-01-01/9999-12-30"};
}

// Filters that split the 150 guides into disjoint parts must add up to the whole
// list, and every guide returned must satisfy its filter.
void TestVentoraSim::guideFiltersPartitionTheList()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, values);

    QString error;
    QSet<QString> all;
    for (const QString &value : values) {
        QString state;
        QString from;
        QString to;
        // Just one kind of filter is set for each value; the other strings stay empty, and
        // guideListJob() leaves them out of the request.
        if (filter == "state") {
            state = value;
        } else if (filter == "year") {
            from = value + "-01-01";
            to = value + "-12-31";
        } else {
            from = value.section('/', 0, 0);
            to = value.section('/', 1, 1);
        }
        // Ends when the pages read cover the total. With 150 matches page 1 covers 100 and page 2
        // covers 200, so it stops after two; with no matches it stops after the first.
        for (int page = 1;; ++page) {
            Dataset dataset;
            QVERIFY2(
                readDataset(_sim.mob(_recivale, guideListJob(_producerContextId, page, 100, state, from, to)),
                            &dataset, &error),
                qPrintable(error));
            for (const Row &guide : dataset.items) {
                if (!state.isEmpty()) {
                    QCOMPARE(guide.value("StateCode"), state);
                }
                // Dates written as year, month and day sort as text in calendar order. The date is
                // taken as written, without converting its zone, so the filter is expected to work
                // on the written date too.
                const QString date = guide.value("StateAtUtc").left(10);
                QVERIFY(from.isEmpty() || date >= from);
                QVERIFY(to.isEmpty() || date <= to);
                // Because the set spans all filters and pages, this also catches a guide that is
                // repeated on two pages of the same filter.
                QVERIFY2(!all.contains(guide.value("GuideId")), "a guide matched two disjoint filters");
                all.insert(guide.value("GuideId"));
            }
            if (page * 100 >= dataset.result.value("TotalRecords").toInt()) {
                break;
            }
        }
    }
    QCOMPARE(all.size(), 150);
}

// Fetches every guide of the producer context on its own and compares it with its list record,
// then checks that the data as a whole has the variety a client must cope with.
void TestVentoraSim::guideDetailMatchesTheList()
{
    QString error;
    QList<Row> guides;
    // Two pages of 100 are enough for the 150 guides, and the size check after the loop confirms
    // it.
    for (int page = 1; page <= 2; ++page) {
        Dataset dataset;
        QVERIFY2(
            readDataset(_sim.mob(_recivale, guideListJob(_producerContextId, page, 100)), &dataset, &error),
            qPrintable(error));
        guides += dataset.items;
    }
    QCOMPARE(guides.size(), 150);

    // States in which the transport is over. Guides in these must have an end time, and guides in
    // the others must have none.
    const QSet<QString> ended{"RC", "CR", "CO", "RJ"};
    QSet<QString> zoneForms;
    int withoutNumber = 0;
    int withoutQuantity = 0;
    int withoutWasteDescription = 0;
    int withoutGroup = 0;
    for (const Row &summary : guides) {
        Dataset detail;
        QVERIFY2(readDataset(_sim.mob(_recivale, element("Action", "Vta.Guide.Get") +
                                                     element("ContextId", _producerContextId) +
                                                     element("GuideId", summary.value("GuideId"))),
                             &detail, &error),
                 qPrintable(error));
        QCOMPARE(detail.result.value("ItemCount"), QString("1"));
        QCOMPARE(detail.items.size(), 1);
        const Row &guide = detail.items.first();
        QCOMPARE(guide.value("Sequence"), QString("1"));
        // A field that is absent from both records compares as equal, so optional fields need no
        // special treatment.
        for (const char *field : {"GuideId", "StateCode", "StateDescription", "StateAtUtc", "OfficialNumber",
                                  "WasteCode", "WasteDescription", "Quantity"}) {
            QCOMPARE(guide.value(field), summary.value(field));
        }
        // A producer's guides leave its own establishment.
        QCOMPARE(guide.value("SenderEstablishment"), QString("Recivale — Unidade de Matosinhos"));
        QVERIFY(!guide.value("RecipientEstablishment").isEmpty());
        // Compared as two truth values, so it fails in both directions: an ended guide without a
        // time, and a running one with a time.
        QCOMPARE(guide.value("TransportEndedAt").isEmpty(), !ended.contains(guide.value("StateCode")));
        if (!guide.value("TransportEndedAt").isEmpty()) {
            QVERIFY(stateAtPattern.match(guide.value("TransportEndedAt")).hasMatch());
            // Strictly earlier, compared as written text without fraction or zone.
            QVERIFY(guide.value("TransportEndedAt").left(19) < guide.value("StateAtUtc").left(19));
        }
        // The operation is optional. The pattern checks only the form of the code, not whether the
        // catalog has it.
        if (!guide.value("OperationCode").isEmpty()) {
            QVERIFY(QRegularExpression("^[RD]\\d{1,2}$").match(guide.value("OperationCode")).hasMatch());
            QVERIFY(guide.value("OperationDescription").size() <= 255);
        }
        const QString stateAt = guide.value("StateAtUtc");
        // The length test is needed because a timestamp without a zone, such as
        // 2024-07-01T10:20:30, also has a colon third from its end, the one before the seconds.
        // Only beyond 19 characters does that colon belong to an offset such as +01:00.
        zoneForms.insert(stateAt.endsWith('Z')                                          ? "Z"
                         : stateAt.size() > 19 && stateAt.at(stateAt.size() - 3) == ':' ? "offset"
                                                                                        : "none");
        withoutNumber += guide.value("OfficialNumber").isEmpty();
        withoutQuantity += guide.value("Quantity").isEmpty();
        withoutWasteDescription += guide.value("WasteDescription").isEmpty();
        withoutGroup += guide.value("GroupCode").isEmpty();
    }
    // All three ways of writing the zone have to occur among the guides.
    QCOMPARE(zoneForms, (QSet<QString>{"Z", "offset", "none"}));
    // The data must also have at least one guide without each of these optional fields.
    QVERIFY(withoutNumber > 0 && withoutQuantity > 0 && withoutWasteDescription > 0 && withoutGroup > 0);
}

// Requests that are well-formed but cannot be fulfilled. An empty user stands for a session that
// comes from no sign-in, and "@producer" is replaced with the real context identifier when the
// test runs.
void TestVentoraSim::businessFailures_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("code");

    const QString producer = "@producer";
    QTest::newRow("unknown session") << ""
                                     << "" << element("Action", "Vta.Session.Validate")
                                     << "SESSION_NOT_FOUND";
    // Asks for page 2, so that the check of the repeated page number cannot pass with a constant
    // 1.
    QTest::newRow("unknown session, guides") << ""
                                             << "" << guideListJob(producer, 2, 25) << "SESSION_NOT_FOUND";
    QTest::newRow("inactive company")
        << "joao.costa"
        << "ANTIGA" << element("Action", "Vta.Context.ListAuthorized") << "COMPANY_INACTIVE";
    // The context is real but belongs to another company than the session, and the answer has the
    // same code as for an unknown context.
    QTest::newRow("context of another company")
        << "ana.silva"
        << "ECOLIS" << guideListJob(producer, 1, 25) << "CONTEXT_NOT_AUTHORIZED";
    QTest::newRow("unknown context") << "ana.silva"
                                     << "RECIVALE"
                                     << guideListJob("3f2b1c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d", 1, 25)
                                     << "CONTEXT_NOT_AUTHORIZED";
    // A guide outside the context gives the same code as one that does not exist.
    QTest::newRow("guide of another context")
        << "ana.silva"
        << "RECIVALE"
        << element("Action", "Vta.Guide.Get") + element("ContextId", producer) + element("GuideId", "240151")
        << "GUIDE_NOT_FOUND";
    QTest::newRow("unknown guide") << "ana.silva"
                                   << "RECIVALE"
                                   << element("Action", "Vta.Guide.Get") + element("ContextId", producer) +
                                          element("GuideId", "9")
                                   << "GUIDE_NOT_FOUND";
}

// Such a failure is answered with status 200 and a regular dataset, whose summary alone reports
// it; that is why readDataset() has to succeed before the code is compared.
void TestVentoraSim::businessFailures()
{
    QFETCH(QString, user);
    QFETCH(QString, company);
    QFETCH(QString, job);
    QFETCH(QString, code);

    QString error;
    QString session = "7d0b7a52-1c1e-4f7e-9a43-5d2b1e0c9f11";
    if (!user.isEmpty()) {
        // Knows the passwords of just the two users that occur in the rows. A row with a third
        // user needs a further case here.
        session = _sim.sessionFor(user, user == "ana.silva" ? "Ventora#2024" : "Guias!2025", company, &error);
        QVERIFY2(!session.isEmpty(), qPrintable(error));
    }
    job.replace("@producer", _producerContextId);
    Dataset dataset;
    QVERIFY2(readDataset(_sim.mob(session, job), &dataset, &error), qPrintable(error));
    QCOMPARE(dataset.result.value("Success"), QString("false"));
    QCOMPARE(dataset.result.value("Code"), code);
    QCOMPARE(dataset.result.value("Sequence"), QString("0"));
    QCOMPARE(dataset.result.value("ItemCount"), QString("0"));
    QVERIFY(!dataset.result.value("Message").isEmpty());
    QVERIFY(dataset.items.isEmpty());
    // A failed guide list still reports its paging: the requested page and size come back with a
    // total of 0. The page is read from the job itself, so it follows the row.
    if (job.contains("Vta.Guide.List")) {
        QCOMPARE(dataset.result.value("TotalRecords"), QString("0"));
        QCOMPARE(dataset.result.value("Page"),
                 QRegularExpression("<Page>(\\d+)</Page>").match(job).captured(1));
        QCOMPARE(dataset.result.value("PageSize"), QString("25"));
    }
    // The rule is reported even for a session that was not found.
    if (job.contains("Vta.Session.Validate")) {
        QVERIFY(dataset.result.value("LegacyExpiryRuleHours").toInt() >= 1);
    }
}

// With an idle limit of 0 a session has expired by the next request. The sign-in still succeeds,
// and then three different actions must give the same expiry code, so the check is not confined to
// validation.
void TestVentoraSim::idleSessionExpires()
{
    Sim sim;
    QString error;
    QVERIFY2(sim.start({"--idle-seconds", "0"}, &error), qPrintable(error));
    const QString session = sim.sessionFor("rita.sousa", "Padaria.26", "PADARIA", &error);
    QVERIFY2(!session.isEmpty(), qPrintable(error));
    for (const QString &job :
         {element("Action", "Vta.Session.Validate"), element("Action", "Vta.Context.ListAuthorized"),
          lerJob(QString("17"), 1, 25)}) {
        Dataset dataset;
        QVERIFY2(readDataset(sim.mob(session, job), &dataset, &error), qPrintable(error));
        QCOMPARE(dataset.result.value("Success"), QString("false"));
        QCOMPARE(dataset.result.value("Code"), QString("SESSION_EXPIRED"));
        QVERIFY(dataset.items.isEmpty());
    }
    // The same sign-in on the long-lived service is still in force.
    const QString alive = _sim.sessionFor("rita.sousa", "Padaria.26", "PADARIA", &error);
    Dataset dataset;
    QVERIFY2(readDataset(_sim.mob(alive, element("Action", "Vta.Session.Validate")), &dataset, &error),
             qPrintable(error));
    QCOMPARE(dataset.result.value("Success"), QString("true"));
}

// Each row changes one thing about a request that is otherwise good, so a fault can be put down to
// that change. "@session" and "@context" are filled in by the test. A replacement whose search
// text no longer occurs would leave the request good, and the row would then fail for lack of a
// fault.
void TestVentoraSim::malformedRequestsGetAFault_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("fault");

    const QByteArray mob = soapAction("Mob");
    const QByteArray xml = "text/xml; charset=utf-8";
    const QString states = element("Action", "Vta.Catalog.ListStates");
    const auto envelope = [](const QString &job) {
        return QString::fromUtf8(mobEnvelope("@session", job));
    };
    const QString good = envelope(states);

    // Shows that the unchanged request is accepted; without it, faults with some other cause would
    // make the rows below pass.
    QTest::newRow("well-formed control") << mob << xml << good << false;
    // Drops the first and last byte, the two quotes.
    QTest::newRow("SOAPAction without quotes") << mob.mid(1, mob.size() - 2) << xml << good << true;
    QTest::newRow("SOAPAction of another namespace")
        << QByteArray("\"urn:other/Mob\"") << xml << good << true;
    QTest::newRow("SOAPAction Access for a Mob body") << soapAction("Access") << xml << good << true;
    QTest::newRow("wrong content type")
        << mob << QByteArray("application/soap+xml; charset=utf-8") << good << true;
    // Cuts into the closing tag of the envelope.
    QTest::newRow("not well-formed") << mob << xml << good.left(good.size() - 5) << true;
    QTest::newRow("document type") << mob << xml << "<!DOCTYPE x []>" + good << true;
    // About 1 MB, under the body cap: refused, and the stand-in is still there for the next.
    QTest::newRow("145,000 nested elements")
        << mob << xml
        << envelope(states + QString("<a>").repeated(145'000) + QString("</a>").repeated(145'000)) << true;
    QTest::newRow("SOAP 1.2 envelope")
        << mob << xml << QString(good).replace(soapNs, "http://www.w3.org/2003/05/soap-envelope") << true;
    QTest::newRow("header element") << mob << xml
                                    << QString(good).replace("<soap:Body>", "<soap:Header/><soap:Body>")
                                    << true;
    // Removing the empty declaration leaves the job in the namespace inherited from Mob.
    QTest::newRow("job left in the service namespace")
        << mob << xml << QString(good).replace(" xmlns=\"\">", ">") << true;
    QTest::newRow("ComId not version 4") << mob << xml << QString(good).replace(comId, "validation") << true;
    QTest::newRow("second attribute on xml")
        << mob << xml << QString(good).replace("ComId=", "Extra=\"1\" ComId=") << true;
    QTest::newRow("session not an identifier")
        << mob << xml << QString(good).replace("@session", "abc") << true;
    QTest::newRow("unknown action") << mob << xml << envelope(element("Action", "Vta.Catalog.ListTrucks"))
                                    << true;
    // The states action takes no further fields, so even a valid page number is refused.
    QTest::newRow("paging for states") << mob << xml << envelope(states + element("Page", "1")) << true;
    // The fields are all valid, but Search has to come before Page.
    QTest::newRow("Page before Search")
        << mob << xml
        << envelope(element("Action", "Vta.Catalog.ListLerCodes") + element("Page", "1") +
                    element("Search", "17") + element("PageSize", "25"))
        << true;
    QTest::newRow("LER page size 201") << mob << xml << envelope(lerJob(QString(), 1, 201)) << true;
    QTest::newRow("page with leading zero") << mob << xml
                                            << envelope(element("Action", "Vta.Catalog.ListLerCodes") +
                                                        element("Page", "01") + element("PageSize", "25"))
                                            << true;
    // One more than the largest page size for guides; guidePaging() shows 100 being accepted.
    QTest::newRow("guide page size 101") << mob << xml << envelope(guideListJob("@context", 1, 101)) << true;
    QTest::newRow("state code of three characters")
        << mob << xml << envelope(guideListJob("@context", 1, 25, "ABC")) << true;
    // 2023 is not a leap year, so the text has the right form but names no day.
    QTest::newRow("no real date") << mob << xml
                                  << envelope(guideListJob("@context", 1, 25, QString(), "2023-02-29"))
                                  << true;
    QTest::newRow("date before 1753")
        << mob << xml << envelope(guideListJob("@context", 1, 25, QString(), "1752-12-31")) << true;
    QTest::newRow("end of time") << mob << xml
                                 << envelope(
                                        guideListJob("@context", 1, 25, QString(), QString(), "9999-12-31"))
                                 << true;
    // Both dates are valid on their own; only their order is wrong, by one day.
    QTest::newRow("start after end") << mob << xml
                                     << envelope(guideListJob("@context", 1, 25, QString(), "2024-03-02",
                                                              "2024-03-01"))
                                     << true;
    QTest::newRow("all-zero context")
        << mob << xml << envelope(guideListJob("00000000-0000-0000-0000-000000000000", 1, 25)) << true;
    // An identifier of 0 is invalid and gets a fault, whereas the unknown guide 9 gets a dataset
    // with GUIDE_NOT_FOUND.
    QTest::newRow("guide 0") << mob << xml
                             << envelope(element("Action", "Vta.Guide.Get") +
                                         element("ContextId", "@context") + element("GuideId", "0"))
                             << true;
    // The removed text has to match what accessEnvelope() writes for its default device.
    QTest::newRow("Access without CelularId")
        << soapAction("Access") << xml
        << QString::fromUtf8(accessEnvelope("ana.silva", "Ventora#2024"))
               .replace("<CelularId>device-7f3a</CelularId>", "")
        << true;
    QTest::newRow("Access fields out of order")
        << soapAction("Access") << xml
        << QString::fromUtf8(accessEnvelope("ana.silva", "Ventora#2024"))
               .replace("<Username>ana.silva</Username><Password>Ventora#2024</Password>",
                        "<Password>Ventora#2024</Password><Username>ana.silva</Username>")
        << true;
}

// Posts directly rather than through Sim::mob(), which would send the correct headers. A refusal
// needs both signs, status 500 and a SOAP fault in the body.
void TestVentoraSim::malformedRequestsGetAFault()
{
    QFETCH(QByteArray, action);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, body);
    QFETCH(bool, fault);

    // The identifiers exist only once the service is running, so they are filled in here. Bodies
    // without these placeholders are unaffected.
    body.replace("@session", _recivale).replace("@context", _producerContextId);
    const Reply reply = post(_sim.endpoint, action, body.toUtf8(), contentType);
    if (fault) {
        QCOMPARE(reply.status, 500);
        QVERIFY2(isFault(reply), reply.body.constData());
    } else {
        QCOMPARE(reply.status, 200);
        QVERIFY(!isFault(reply));
    }
}

// The expected form of three replies in a row: the sign-in, then two catalog requests. "alternate"
// counts across both operations, so it gives text, element, text.
void TestVentoraSim::datasetShapeOption_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QList<bool>>("asText");

    QTest::newRow("element") << "element" << QList<bool>{false, false, false};
    QTest::newRow("text") << "text" << QList<bool>{true, true, true};
    QTest::newRow("alternate") << "alternate" << QList<bool>{true, false, true};
}

// Starts a service of its own for each shape, because the position of a reply in the sequence
// matters and other requests would shift it.
void TestVentoraSim::datasetShapeOption()
{
    QFETCH(QString, shape);
    QFETCH(QList<bool>, asText);

    Sim sim;
    QString error;
    QVERIFY2(sim.start({"--dataset-shape", shape}, &error), qPrintable(error));
    AccessPayload access;
    QVERIFY2(readAccess(sim.access("rita.sousa", "Padaria.26"), &access, &error), qPrintable(error));
    QCOMPARE(access.asText, asText[0]);
    // As child elements the payload stays in the service namespace; as text it has none.
    QCOMPARE(access.ns, access.asText ? QString() : serviceNs);
    const QString session = access.records.first().value("Sessao");
    // Starts at 1 because the sign-in has already used the first entry. Both forms must carry the
    // same eight states.
    for (int index = 1; index < asText.size(); ++index) {
        Dataset dataset;
        QVERIFY2(readDataset(sim.mob(session, element("Action", "Vta.Catalog.ListStates")), &dataset, &error),
                 qPrintable(error));
        QCOMPARE(dataset.asText, asText[index]);
        QCOMPARE(dataset.items.size(), 8);
    }
}

// Gives the service a small folder of catalogs, checks that these replace the built-in ones rather
// than add to them, and then breaks one to see the start refused.
void TestVentoraSim::dataFolderReplacesTheCatalogs()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // True only if the whole content was accepted. The file closes when the lambda returns, so it
    // is complete before the service is started.
    const auto write = [&folder](const QString &name, const QByteArray &content) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    // Tab-separated with a header line. The second column marks hazardous codes: the file has the
    // bare code, and the service adds the asterisk when it answers, as the check for "16 06 01*"
    // shows.
    QVERIFY(write("ler_pt.tsv",
                  "code\thazardous\tdescription\n15 01 01\t0\tembalagens de papel e de cartão\n"
                  "15 01 02\t0\tembalagens de plástico\n16 06 01\t1\tacumuladores de chumbo\n"));
    QVERIFY(write("operations_pt.tsv",
                  "code\tdescription\nR13\tArmazenamento de resíduos\nD1\tDepósito no solo\n"));

    Sim sim;
    QString error;
    QVERIFY2(sim.start({"--data-dir", folder.path()}, &error), qPrintable(error));
    const QString session = sim.sessionFor("rita.sousa", "Padaria.26", "PADARIA", &error);
    QVERIFY2(!session.isEmpty(), qPrintable(error));
    Dataset ler;
    QVERIFY2(readDataset(sim.mob(session, lerJob(QString("embalagens"), 1, 25)), &ler, &error),
             qPrintable(error));
    // Two of the three descriptions contain the word; the built-in catalog plays no part.
    QCOMPARE(ler.result.value("TotalRecords"), QString("2"));
    QCOMPARE(ler.items.last().value("LerCode"), QString("15 01 02"));
    Dataset hazardous;
    QVERIFY2(readDataset(sim.mob(session, lerJob(QString("16"), 1, 25)), &hazardous, &error),
             qPrintable(error));
    QCOMPARE(hazardous.items.first().value("LerCode"), QString("16 06 01*"));
    Dataset operations;
    QVERIFY2(
        readDataset(sim.mob(session, element("Action", "Vta.Catalog.ListOperations")), &operations, &error),
        qPrintable(error));
    // Two instead of the usual 28.
    QCOMPARE(operations.items.size(), 2);

    // A broken catalog stops the service before it listens.
    QVERIFY(write("operations_pt.tsv", "code\tdescription\nX1\tnão é uma operação\n"));
    Sim broken;
    // start() returns false because the process ends without announcing a port.
    QVERIFY(!broken.start({"--data-dir", folder.path()}, &error));
    // start() can also return false while the process is still running, so the test waits for the
    // end; the exit code means nothing before that.
    QTRY_COMPARE(broken.process().state(), QProcess::NotRunning);
    QCOMPARE(broken.process().exitCode(), 2);
}

// Compares a second process with the shared one to show that the generated guides do not depend on
// the run. Sessions differ between the two, so only the guide records are compared.
void TestVentoraSim::sameDataEveryRun()
{
    Sim other;
    QString error;
    QVERIFY2(other.start({}, &error), qPrintable(error));
    const QString description = "Transportador — Frota Norte";
    QList<Row> pages[2];
    Sim *sims[2] = {&_sim, &other};
    for (int index = 0; index < 2; ++index) {
        const QString session = sims[index]->sessionFor("joao.costa", "Guias!2025", "TRANSNORTE", &error);
        // The identifier is looked up in each service separately and is not itself compared; the
        // context is found by its description.
        const QString contextId = sims[index]->contextId(session, description, &error);
        QVERIFY2(!contextId.isEmpty(), qPrintable(error));
        Dataset dataset;
        QVERIFY2(readDataset(sims[index]->mob(session, guideListJob(contextId, 2, 25)), &dataset, &error),
                 qPrintable(error));
        QCOMPARE(dataset.result.value("TotalRecords"), QString("88"));
        pages[index] = dataset.items;
    }
    QCOMPARE(pages[0].size(), 25);
    // Compares every field of the 25 guides as well as their order.
    QCOMPARE(pages[0], pages[1]);
}

// Provides a core application without a display; the network requests and child processes need its
// event loop.
QTEST_GUILESS_MAIN(TestVentoraSim)

#include "tst_ventora_sim.moc"

/*
 * Pins the exact XML that MobileJobBuilder::build writes for a request and the exact message it
 * throws for a refused one, along with the table of action names. Small helpers assemble the
 * expected XML, and rejectionOf turns an exception into a string that a row can compare. Many
 * rejection rows break two rules at once and expect the message of the earlier check, so the order
 * of checks in the builder is part of what is tested. The last test sends a job with awkward
 * characters through the XML parser to show that nothing is lost by escaping.
 */
#include "core/xml/mobile_action.h"
#include "core/xml/mobile_job_builder.h"
#include "core/xml/xml_document.h"

#include <QtTest>
#include <stdexcept>

using namespace ventora;

// Required for using these types as test data columns; must stay at global scope and ahead of the
// first addColumn.
Q_DECLARE_METATYPE(ventora::MobileAction)
Q_DECLARE_METATYPE(ventora::MobileJobParameters)

namespace {

const QString comId = QStringLiteral("0b7e5c9a-3d21-4f60-a8c4-5e9d2b1f7a30");
const QString context = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
// Well formed as a UUID, but expected to be refused as a context.
const QString zeroUuid = QStringLiteral("00000000-0000-0000-0000-000000000000");
// Tells the two ways of counting apart: 50 of these already fill the 100 UTF-16 units of a ComId,
// while 200 of them still fit the search limit of 200 code points.
const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80"); // one code point, two UTF-16 units

// Makes a string of exactly one UTF-16 unit, which allows control characters, noncharacters and
// lone surrogates such as 0xD83D in test values.
QString fromUnit(char16_t unit)
{
    return QString(QChar(unit));
}

// The job around `children`, for the ordinary correlation identifier.
QString job(const QString &children)
{
    // The children are inserted as finished XML, so callers pass text that is already escaped.
    // Giving both values to one arg() call fills the places in a single pass, so a "%1" inside a
    // value would not be replaced again.
    return QStringLiteral("<xml ComId=\"%1\">%2</xml>").arg(comId, children);
}

// Expected guide list job: middle holds the optional filter elements, which stand between the
// context and the paging. The default paging of 1 and 25 is what the builder must write when the
// request gives none.
QString guideList(const QString &middle,
                  const QString &paging = QStringLiteral("<Page>1</Page><PageSize>25</PageSize>"))
{
    return job(QStringLiteral("<Action>Vta.Guide.List</Action><ContextId>%1</ContextId>%2%3")
                   .arg(context, middle, paging));
}

// Same idea for the LER list, which has no context element and whose default page size is 100
// instead of 25.
QString lerCodes(const QString &middle,
                 const QString &paging = QStringLiteral("<Page>1</Page><PageSize>100</PageSize>"))
{
    return job(QStringLiteral("<Action>Vta.Catalog.ListLerCodes</Action>%1%2").arg(middle, paging));
}

// Returns the message of the refusal. If build succeeds, the result is a marker that equals none
// of the expected messages, so the row fails with a readable difference. Only
// std::invalid_argument is caught; another exception type escapes and is not mistaken for a
// refusal.
QString rejectionOf(MobileAction action, const QString &id, const MobileJobParameters &parameters)
{
    try {
        MobileJobBuilder::build(action, id, parameters);
    } catch (const std::invalid_argument &error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("(accepted)");
}

} // namespace

class TestMobileJobBuilder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesActions_data();
    void namesActions();
    void refusesUnknownActionNames_data();
    void refusesUnknownActionNames();
    void buildsJob_data();
    void buildsJob();
    void rejects_data();
    void rejects();
    // Has no _data partner, so it runs once with its own values.
    void escapedValuesReadBack();
};

void TestMobileJobBuilder::namesActions_data()
{
    QTest::addColumn<MobileAction>("action");
    QTest::addColumn<QString>("wireName");
    QTest::addColumn<QString>("itemRecordType"); // empty: none

    // The only action here without item records: the empty third column stands for that.
    QTest::newRow("validateSession") << MobileAction::validateSession
                                     << QStringLiteral("Vta.Session.Validate") << QString();
    QTest::newRow("listCompanies") << MobileAction::listCompanies
                                   << QStringLiteral("Vta.Context.ListCompanies")
                                   << QStringLiteral("COMPANY");
    QTest::newRow("listStates") << MobileAction::listStates << QStringLiteral("Vta.Catalog.ListStates")
                                << QStringLiteral("STATE");
    QTest::newRow("listLerCodes") << MobileAction::listLerCodes << QStringLiteral("Vta.Catalog.ListLerCodes")
                                  << QStringLiteral("LER");
    QTest::newRow("listOperations") << MobileAction::listOperations
                                    << QStringLiteral("Vta.Catalog.ListOperations")
                                    << QStringLiteral("OPERATION");
    QTest::newRow("listGroupsAndFlows")
        << MobileAction::listGroupsAndFlows << QStringLiteral("Vta.Catalog.ListGroupsAndFlows")
        << QStringLiteral("CATALOG");
    QTest::newRow("listAuthorized") << MobileAction::listAuthorized
                                    << QStringLiteral("Vta.Context.ListAuthorized")
                                    << QStringLiteral("CONTEXT");
    // Both guide actions deliver GUIDE records, so the record type alone does not tell which
    // action was asked for.
    QTest::newRow("listGuides") << MobileAction::listGuides << QStringLiteral("Vta.Guide.List")
                                << QStringLiteral("GUIDE");
    QTest::newRow("getGuide") << MobileAction::getGuide << QStringLiteral("Vta.Guide.Get")
                              << QStringLiteral("GUIDE");
}

void TestMobileJobBuilder::namesActions()
{
    QFETCH(MobileAction, action);
    QFETCH(QString, wireName);
    QFETCH(QString, itemRecordType);

    QCOMPARE(mobileActionWireName(action), wireName);
    QCOMPARE(mobileActionFromName(wireName), action);
    // The empty column serves two checks: mobileActionHasItems must be false, and the missing
    // optional turns into an empty string through value_or.
    QCOMPARE(mobileActionHasItems(action), !itemRecordType.isEmpty());
    QCOMPARE(mobileActionItemRecordType(action).value_or(QString()), itemRecordType);
}

void TestMobileJobBuilder::refusesUnknownActionNames_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << QString();
    QTest::newRow("other letter case") << QStringLiteral("vta.guide.list");
    QTest::newRow("leading space") << QStringLiteral(" Vta.Guide.List");
    // Guards against a pattern match ending in "$", which in many regular expression engines also
    // matches just before a final line feed.
    QTest::newRow("trailing line feed") << QStringLiteral("Vta.Guide.List\n");
    // The C++ enumerator name must not work as a substitute for the name used in the XML.
    QTest::newRow("value name instead of wire name") << QStringLiteral("listGuides");
    QTest::newRow("prefix of a wire name") << QStringLiteral("Vta.Guide");
}

void TestMobileJobBuilder::refusesUnknownActionNames()
{
    QFETCH(QString, name);
    try {
        mobileActionFromName(name);
        // Reached only when nothing was thrown; the expected path goes straight to the catch
        // block, where the message is compared.
        QFAIL("an unknown action name was accepted");
    } catch (const std::invalid_argument &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Action móvel não suportada."));
    }
}

// Each expected text is compared character by character, so element order and the absence of white
// space between elements count as well. The rows cover the actions without parameters first, then
// the LER list, the guide list, the guide detail and finally the correlation identifier.
void TestMobileJobBuilder::buildsJob_data()
{
    QTest::addColumn<MobileAction>("action");
    QTest::addColumn<QString>("id");
    QTest::addColumn<MobileJobParameters>("parameters");
    QTest::addColumn<QString>("expected");

    // Written out in full instead of through job(), so that a mistake in that helper cannot hide
    // in both the expected and the actual text.
    QTest::newRow("validateSession") << MobileAction::validateSession << comId << MobileJobParameters{}
                                     << QStringLiteral("<xml ComId=\"0b7e5c9a-3d21-4f60-a8c4-5e9d2b1f7a30\">"
                                                       "<Action>Vta.Session.Validate</Action></xml>");
    QTest::newRow("listCompanies") << MobileAction::listCompanies << comId << MobileJobParameters{}
                                   << job(QStringLiteral("<Action>Vta.Context.ListCompanies</Action>"));
    QTest::newRow("listStates") << MobileAction::listStates << comId << MobileJobParameters{}
                                << job(QStringLiteral("<Action>Vta.Catalog.ListStates</Action>"));
    QTest::newRow("listOperations") << MobileAction::listOperations << comId << MobileJobParameters{}
                                    << job(QStringLiteral("<Action>Vta.Catalog.ListOperations</Action>"));
    QTest::newRow("listGroupsAndFlows")
        << MobileAction::listGroupsAndFlows << comId << MobileJobParameters{}
        << job(QStringLiteral("<Action>Vta.Catalog.ListGroupsAndFlows</Action>"));
    QTest::newRow("listAuthorized") << MobileAction::listAuthorized << comId << MobileJobParameters{}
                                    << job(QStringLiteral("<Action>Vta.Context.ListAuthorized</Action>"));

    // Paging elements are written even when the request has none, using page 1 and size 100.
    QTest::newRow("ler without paging")
        << MobileAction::listLerCodes << comId << MobileJobParameters{} << lerCodes(QString());
    // Trimming removes the outer spaces and the tab but keeps the inner space: "  17 01 \t"
    // becomes "17 01".
    QTest::newRow("ler search trimmed")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.search = QStringLiteral("  17 01 \t")}
        << lerCodes(QStringLiteral("<Search>17 01</Search>"));
    // A search that is given but blank still produces an empty Search element, whereas an absent
    // one produces no element at all, as in the row without paging.
    QTest::newRow("ler blank search")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.search = QStringLiteral("   ")}
        << lerCodes(QStringLiteral("<Search></Search>"));
    // The optional holds a value here, even though that value is an empty string; presence
    // decides, not content.
    QTest::newRow("ler empty search")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.search = QString()}
        << lerCodes(QStringLiteral("<Search></Search>"));
    // In element text only what must be escaped is: "&" and "<" become entities, the ">" after c
    // stays, and the ">" that would complete "]]>" becomes "&gt;". Quotes stay as they are. U+007F
    // is written as a character reference, but U+0085 goes out unchanged.
    QTest::newRow("ler search escaped")
        << MobileAction::listLerCodes << comId
        << MobileJobParameters{.search = QStringLiteral("a&b<c>\"d\"]]>") + fromUnit(0x7F) + fromUnit(0x85) +
                                         QStringLiteral("z")}
        << lerCodes(QStringLiteral("<Search>a&amp;b&lt;c>\"d\"]]&gt;&#x7F;") + fromUnit(0x85) +
                    QStringLiteral("z</Search>"));
    // 200 emoji are 400 UTF-16 units; the row passes only if the limit of 200 counts code points.
    QTest::newRow("ler search of 200 emoji")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.search = grinning.repeated(200)}
        << lerCodes(QStringLiteral("<Search>%1</Search>").arg(grinning.repeated(200)));
    // The length is taken before trimming: 1 + 198 + 1 = 200 is just allowed, and 198 characters
    // are written.
    QTest::newRow("ler search of 200 characters with spaces counted before trimming")
        << MobileAction::listLerCodes << comId
        << MobileJobParameters{.search = QStringLiteral(" ") + QString(198, u'x') + QStringLiteral(" ")}
        << lerCodes(QStringLiteral("<Search>%1</Search>").arg(QString(198, u'x')));
    // Both upper limits are inclusive. The rejection rows for page 1,000,001 and size 201 are the
    // other side of this border.
    QTest::newRow("ler largest paging")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.page = 1'000'000, .pageSize = 200}
        << lerCodes(QString(), QStringLiteral("<Page>1000000</Page><PageSize>200</PageSize>"));
    QTest::newRow("ler smallest paging")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.page = 1, .pageSize = 1}
        << lerCodes(QString(), QStringLiteral("<Page>1</Page><PageSize>1</PageSize>"));
    // Each half of the paging falls back to its own default, so a given page does not require a
    // page size.
    QTest::newRow("ler page only") << MobileAction::listLerCodes << comId << MobileJobParameters{.page = 7}
                                   << lerCodes(QString(),
                                               QStringLiteral("<Page>7</Page><PageSize>100</PageSize>"));

    QTest::newRow("guides minimal") << MobileAction::listGuides << comId
                                    << MobileJobParameters{.contextId = context} << guideList(QString());
    // The elements come out as StateCode, DateFrom, DateTo, while the initialisers follow the
    // declaration order of the struct, as C++20 demands. The state code " E" counts as two
    // characters and is written trimmed. The page is the largest signed 32-bit number, far above
    // the LER limit, and 100 is the largest page size for guides. The start date is a real leap
    // day.
    QTest::newRow("guides full")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = context,
                               .dateFrom = QStringLiteral("2024-02-29"),
                               .dateTo = QStringLiteral("2024-03-01"),
                               .page = 2'147'483'647,
                               .pageSize = 100,
                               .stateCode = QStringLiteral(" E")}
        << guideList(QStringLiteral("<StateCode>E</StateCode><DateFrom>2024-02-29</DateFrom>"
                                    "<DateTo>2024-03-01</DateTo>"),
                     QStringLiteral("<Page>2147483647</Page><PageSize>100</PageSize>"));
    // A range of a single day is valid, and 1753-01-01 is the earliest date accepted; the day
    // before it is among the bad dates below.
    QTest::newRow("guides equal dates")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = context,
                               .dateFrom = QStringLiteral("1753-01-01"),
                               .dateTo = QStringLiteral("1753-01-01")}
        << guideList(QStringLiteral("<DateFrom>1753-01-01</DateFrom><DateTo>1753-01-01</DateTo>"));
    // The last calendar day is allowed as a start but not as an end, where 9999-12-30 is the
    // latest; the rejection rows hold the counterpart.
    QTest::newRow("guides last date as start")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = context, .dateFrom = QStringLiteral("9999-12-31")}
        << guideList(QStringLiteral("<DateFrom>9999-12-31</DateFrom>"));
    QTest::newRow("guides end date only")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = context, .dateTo = QStringLiteral("9999-12-30")}
        << guideList(QStringLiteral("<DateTo>9999-12-30</DateTo>"));
    // One code point in two UTF-16 units must be accepted and must not be split.
    QTest::newRow("guides state code of one emoji")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = context, .stateCode = grinning}
        << guideList(QStringLiteral("<StateCode>%1</StateCode>").arg(grinning));
    QTest::newRow("guides state code escaped")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = context, .stateCode = QStringLiteral("&<")}
        << guideList(QStringLiteral("<StateCode>&amp;&lt;</StateCode>"));
    // Hexadecimal digits may be upper case, and the builder must not normalise them. The text is
    // built through job() because guideList always inserts the lower-case context.
    QTest::newRow("guides upper-case context written unchanged")
        << MobileAction::listGuides << comId << MobileJobParameters{.contextId = context.toUpper()}
        << job(QStringLiteral("<Action>Vta.Guide.List</Action><ContextId>%1</ContextId>"
                              "<Page>1</Page><PageSize>25</PageSize>")
                   .arg(context.toUpper()));

    // This number is 2^53 + 1, which a double cannot hold: a detour through floating point would
    // write ...992 instead of ...993.
    QTest::newRow("getGuide") << MobileAction::getGuide << comId
                              << MobileJobParameters{.contextId = context, .guideId = 9'007'199'254'740'993}
                              << job(QStringLiteral("<Action>Vta.Guide.Get</Action><ContextId>%1</ContextId>"
                                                    "<GuideId>9007199254740993</GuideId>")
                                         .arg(context));

    // The correlation identifier does not have to be a UUID; this constant is a plain word and is
    // written like any other value.
    QTest::newRow("validation placeholder as correlation identifier")
        << MobileAction::listGuides << MobileJobBuilder::validationComId
        << MobileJobParameters{.contextId = context, .stateCode = QStringLiteral("A")}
        << QStringLiteral("<xml ComId=\"validation\"><Action>Vta.Guide.List</Action><ContextId>%1</ContextId>"
                          "<StateCode>A</StateCode><Page>1</Page><PageSize>25</PageSize></xml>")
               .arg(context);
    // Unlike the search, this value keeps its outer spaces. In an attribute the double quote has
    // to be escaped, and the tab becomes "&#x9;" because an XML parser would turn a raw tab into a
    // space. A plain ">" is left alone.
    QTest::newRow("correlation identifier written untrimmed and escaped")
        << MobileAction::listStates << QStringLiteral(" a\"b&c<d>\te ") << MobileJobParameters{}
        << QStringLiteral(
               "<xml ComId=\" a&quot;b&amp;c&lt;d>&#x9;e \"><Action>Vta.Catalog.ListStates</Action></xml>");
    // The limit of 100 is inclusive, and one unit more is refused in the rejection rows.
    QTest::newRow("correlation identifier of 100 units")
        << MobileAction::validateSession << QString(100, u'c') << MobileJobParameters{}
        << QStringLiteral("<xml ComId=\"%1\"><Action>Vta.Session.Validate</Action></xml>")
               .arg(QString(100, u'c'));
    // 50 emoji are exactly 100 UTF-16 units. Together with the refused row of 51 this shows that
    // units are counted here, not code points as for the search.
    QTest::newRow("correlation identifier of 50 emoji")
        << MobileAction::validateSession << grinning.repeated(50) << MobileJobParameters{}
        << QStringLiteral("<xml ComId=\"%1\"><Action>Vta.Session.Validate</Action></xml>")
               .arg(grinning.repeated(50));
}

void TestMobileJobBuilder::buildsJob()
{
    QFETCH(MobileAction, action);
    QFETCH(QString, id);
    QFETCH(MobileJobParameters, parameters);
    QFETCH(QString, expected);

    QCOMPARE(MobileJobBuilder::build(action, id, parameters), expected);
}

// The numbered groups follow the order in which the builder must check a request. A row that
// violates one rule should satisfy the earlier ones, otherwise it gets the message of an earlier
// check. Rows named "before" break two rules on purpose to pin that order.
void TestMobileJobBuilder::rejects_data()
{
    QTest::addColumn<MobileAction>("action");
    QTest::addColumn<QString>("id");
    QTest::addColumn<MobileJobParameters>("parameters");
    QTest::addColumn<QString>("message");

    const QString comIdInvalid = QStringLiteral("ComId inválido.");
    const QString detailInvalid = QStringLiteral("Consulta de detalhe inválida.");
    // The singular text belongs to a guide identifier on the wrong action, the plural one to
    // context, state or date fields; the two differ by only a few letters.
    const QString fieldUnavailable = QStringLiteral("Campo indisponível para esta Action.");
    const QString fieldsUnavailable = QStringLiteral("Campos indisponíveis para esta Action.");
    const QString lerOnly = QStringLiteral("Filtros disponíveis somente para LER.");
    const QString searchInvalid = QStringLiteral("Pesquisa inválida.");
    const QString pagingInvalid = QStringLiteral("Paginação inválida.");
    const QString contextInvalid = QStringLiteral("Contexto inválido.");
    const QString filterInvalid = QStringLiteral("Filtro inválido.");
    const QString dateInvalid = QStringLiteral("Data inválida.");
    const QString rangeInvalid = QStringLiteral("Intervalo inválido.");
    // A complete, valid detail request. The rows below copy it and add a single field, so the
    // refusal can only come from that field.
    const MobileJobParameters guideDetail{.contextId = context, .guideId = 12};
    // Takes its argument by value and fills in a valid context, so that rows for the guide list
    // get past the context check and reach the rule they are about.
    const auto guides = [](MobileJobParameters parameters) {
        parameters.contextId = context;
        return parameters;
    };

    // 1. The correlation identifier, before anything else.
    QTest::newRow("com id empty") << MobileAction::validateSession << QString() << MobileJobParameters{}
                                  << comIdInvalid;
    // An identifier made only of white space counts as empty, although a valid one is written
    // untrimmed.
    QTest::newRow("com id spaces") << MobileAction::validateSession << QStringLiteral("   ")
                                   << MobileJobParameters{} << comIdInvalid;
    QTest::newRow("com id line breaks")
        << MobileAction::validateSession << QStringLiteral("\r\n\t") << MobileJobParameters{} << comIdInvalid;
    QTest::newRow("com id of 101 units")
        << MobileAction::validateSession << QString(101, u'c') << MobileJobParameters{} << comIdInvalid;
    QTest::newRow("com id of 51 emoji is 102 units")
        << MobileAction::validateSession << grinning.repeated(51) << MobileJobParameters{} << comIdInvalid;
    // The trailing space counts: 100 + 1 = 101 units, so trimming before measuring would wrongly
    // accept this value.
    QTest::newRow("com id of 100 units plus surrounding space")
        << MobileAction::validateSession << QString(100, u'c') + QStringLiteral(" ") << MobileJobParameters{}
        << comIdInvalid;
    // XML 1.0 forbids this character even as a character reference, so escaping cannot help and
    // refusal is the only way out.
    QTest::newRow("com id with U+0001")
        << MobileAction::validateSession << QStringLiteral("id") + fromUnit(0x1) << MobileJobParameters{}
        << comIdInvalid;
    QTest::newRow("com id with U+FFFE")
        << MobileAction::validateSession << QStringLiteral("id") + fromUnit(0xFFFE) << MobileJobParameters{}
        << comIdInvalid;
    // Half of a surrogate pair is not a character and has no valid UTF-8 form.
    QTest::newRow("com id with unpaired surrogate")
        << MobileAction::validateSession << QStringLiteral("id") + fromUnit(0xD83D) << MobileJobParameters{}
        << comIdInvalid;
    // The detail query is wrong too, as it lacks both context and guide, but the identifier must
    // be reported first.
    QTest::newRow("com id before a bad detail query")
        << MobileAction::getGuide << QString() << MobileJobParameters{} << comIdInvalid;
    QTest::newRow("com id before a misplaced field") << MobileAction::listStates << QStringLiteral(" ")
                                                     << MobileJobParameters{.guideId = 1} << comIdInvalid;

    // 2. The detail query.
    QTest::newRow("detail without context")
        << MobileAction::getGuide << comId << MobileJobParameters{.guideId = 12} << detailInvalid;
    // The syntax is right, so the refusal depends on a separate check for the all-zero value.
    QTest::newRow("detail with zero context")
        << MobileAction::getGuide << comId << MobileJobParameters{.contextId = zeroUuid, .guideId = 12}
        << detailInvalid;
    // Only the last character is wrong: "g" is not a hexadecimal digit.
    QTest::newRow("detail with malformed context")
        << MobileAction::getGuide << comId
        << MobileJobParameters{.contextId = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c330g"),
                               .guideId = 12}
        << detailInvalid;
    // A context is compared whole, without trimming or tolerance for a final line break.
    QTest::newRow("detail with context and trailing line feed")
        << MobileAction::getGuide << comId
        << MobileJobParameters{.contextId = context + QStringLiteral("\n"), .guideId = 12} << detailInvalid;
    QTest::newRow("detail without guide")
        << MobileAction::getGuide << comId << MobileJobParameters{.contextId = context} << detailInvalid;
    // Guide identifiers start at 1, so zero is refused just like the negative number below.
    QTest::newRow("detail with guide 0")
        << MobileAction::getGuide << comId << MobileJobParameters{.contextId = context, .guideId = 0}
        << detailInvalid;
    QTest::newRow("detail with negative guide")
        << MobileAction::getGuide << comId << MobileJobParameters{.contextId = context, .guideId = -5}
        << detailInvalid;
    // The added value would be fine for a list. A detail query refuses paging, search, state and
    // dates by their mere presence.
    auto withPage = guideDetail;
    withPage.page = 1;
    QTest::newRow("detail with page") << MobileAction::getGuide << comId << withPage << detailInvalid;
    auto withPageSize = guideDetail;
    withPageSize.pageSize = 25;
    QTest::newRow("detail with page size")
        << MobileAction::getGuide << comId << withPageSize << detailInvalid;
    auto withSearch = guideDetail;
    // An empty string still makes the optional present, and that is enough for a refusal.
    withSearch.search = QString();
    QTest::newRow("detail with empty search")
        << MobileAction::getGuide << comId << withSearch << detailInvalid;
    auto withState = guideDetail;
    withState.stateCode = QStringLiteral("E");
    QTest::newRow("detail with state") << MobileAction::getGuide << comId << withState << detailInvalid;
    auto withDateFrom = guideDetail;
    withDateFrom.dateFrom = QStringLiteral("2024-01-01");
    QTest::newRow("detail with start date")
        << MobileAction::getGuide << comId << withDateFrom << detailInvalid;
    auto withDateTo = guideDetail;
    withDateTo.dateTo = QStringLiteral("2024-01-01");
    QTest::newRow("detail with end date") << MobileAction::getGuide << comId << withDateTo << detailInvalid;

    // 3. A guide identifier anywhere else.
    QTest::newRow("states with guide")
        << MobileAction::listStates << comId << MobileJobParameters{.guideId = 1} << fieldUnavailable;
    // The valid context makes no difference: only the detail action takes a guide identifier.
    QTest::newRow("guides with guide")
        << MobileAction::listGuides << comId << MobileJobParameters{.contextId = context, .guideId = 1}
        << fieldUnavailable;
    // Three fields do not belong here. The guide identifier is reported first, and its value 0
    // does not matter because only its presence is tested.
    QTest::newRow("guide before fields and paging")
        << MobileAction::listStates << comId
        << MobileJobParameters{.contextId = context, .guideId = 0, .page = 1} << fieldUnavailable;

    // 4. Actions without a context.
    QTest::newRow("states with context") << MobileAction::listStates << comId
                                         << MobileJobParameters{.contextId = context} << fieldsUnavailable;
    QTest::newRow("states with state")
        << MobileAction::listStates << comId << MobileJobParameters{.stateCode = QStringLiteral("E")}
        << fieldsUnavailable;
    QTest::newRow("validate with start date")
        << MobileAction::validateSession << comId
        << MobileJobParameters{.dateFrom = QStringLiteral("2024-01-01")} << fieldsUnavailable;
    QTest::newRow("authorized with end date")
        << MobileAction::listAuthorized << comId
        << MobileJobParameters{.dateTo = QStringLiteral("2024-01-01")} << fieldsUnavailable;
    // The LER list accepts search and paging but no context, so it shares this message with the
    // plain lists.
    QTest::newRow("ler with context") << MobileAction::listLerCodes << comId
                                      << MobileJobParameters{.contextId = context} << fieldsUnavailable;
    // The misplaced context wins over the misplaced page, which alone would give the message about
    // LER filters.
    QTest::newRow("fields before filters")
        << MobileAction::listStates << comId << MobileJobParameters{.contextId = context, .page = 1}
        << fieldsUnavailable;
    // Page 1 is a valid number; it is refused because search and paging exist only for the LER
    // list among the actions without a context.
    QTest::newRow("states with page")
        << MobileAction::listStates << comId << MobileJobParameters{.page = 1} << lerOnly;
    QTest::newRow("operations with page size")
        << MobileAction::listOperations << comId << MobileJobParameters{.pageSize = 100} << lerOnly;
    QTest::newRow("companies with empty search")
        << MobileAction::listCompanies << comId << MobileJobParameters{.search = QString()} << lerOnly;
    // Page 0 would be invalid even for LER, but the message is about availability, so the range
    // must not be checked first.
    QTest::newRow("groups with invalid paging")
        << MobileAction::listGroupsAndFlows << comId << MobileJobParameters{.page = 0} << lerOnly;
    // One above the limit with plain letters; the next row repeats it with emoji, where 201 code
    // points are 402 units.
    QTest::newRow("search of 201 code points")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.search = QString(201, u's')}
        << searchInvalid;
    QTest::newRow("search of 201 emoji")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.search = grinning.repeated(201)}
        << searchInvalid;
    // Trimming would leave 200 characters, which is allowed, so this row fails if the builder
    // trims before counting.
    QTest::newRow("search of 201 counted before trimming")
        << MobileAction::listLerCodes << comId
        << MobileJobParameters{.search = QString(200, u's') + QStringLiteral(" ")} << searchInvalid;
    QTest::newRow("search with U+0001")
        << MobileAction::listLerCodes << comId
        << MobileJobParameters{.search = QStringLiteral("17") + fromUnit(0x1)} << searchInvalid;
    QTest::newRow("search with U+FFFF") << MobileAction::listLerCodes << comId
                                        << MobileJobParameters{.search = fromUnit(0xFFFF)} << searchInvalid;
    // A low surrogate with no high one before it; the other surrogate rows test the opposite half.
    QTest::newRow("search with unpaired surrogate")
        << MobileAction::listLerCodes << comId
        << MobileJobParameters{.search = fromUnit(0xDE00) + QStringLiteral("x")} << searchInvalid;
    // Search and page are both invalid, and the search must be named.
    QTest::newRow("search before paging")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.page = 0, .search = QString(201, u's')}
        << searchInvalid;
    // For LER the page runs from 1 to 1,000,000 and the size from 1 to 200; these rows step just
    // outside each end.
    QTest::newRow("ler page 0") << MobileAction::listLerCodes << comId << MobileJobParameters{.page = 0}
                                << pagingInvalid;
    QTest::newRow("ler negative page")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.page = -1} << pagingInvalid;
    QTest::newRow("ler page one over")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.page = 1'000'001} << pagingInvalid;
    QTest::newRow("ler page size 0") << MobileAction::listLerCodes << comId
                                     << MobileJobParameters{.pageSize = 0} << pagingInvalid;
    QTest::newRow("ler page size 201")
        << MobileAction::listLerCodes << comId << MobileJobParameters{.pageSize = 201} << pagingInvalid;

    // 5. The guide list.
    QTest::newRow("guides without context")
        << MobileAction::listGuides << comId << MobileJobParameters{} << contextInvalid;
    // The context is valid here. A search on the guide list is answered with the context message
    // too, not with one about the search.
    QTest::newRow("guides with search")
        << MobileAction::listGuides << comId << guides({.search = QStringLiteral("x")}) << contextInvalid;
    QTest::newRow("guides with zero context")
        << MobileAction::listGuides << comId << MobileJobParameters{.contextId = zeroUuid} << contextInvalid;
    // Only the bare form with hyphens is accepted, although UUIDs are often written in braces.
    QTest::newRow("guides with context in braces")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = QStringLiteral("{%1}").arg(context)} << contextInvalid;
    QTest::newRow("guides with context and spaces")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = QStringLiteral(" %1").arg(context)} << contextInvalid;
    // Removing the hyphens leaves 32 digits, and "abcd" brings the length back to 36. A check of
    // length and digits alone would let this through; the hyphen positions have to be checked.
    QTest::newRow("guides with context without hyphens")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = QString(context).remove(u'-') + QStringLiteral("abcd")}
        << contextInvalid;
    // The last group has 11 digits instead of 12.
    QTest::newRow("guides with short group")
        << MobileAction::listGuides << comId
        << MobileJobParameters{.contextId = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c330")}
        << contextInvalid;
    QTest::newRow("guides with empty context")
        << MobileAction::listGuides << comId << MobileJobParameters{.contextId = QString()} << contextInvalid;
    // With no context and page 0, the context is reported first.
    QTest::newRow("context before paging")
        << MobileAction::listGuides << comId << MobileJobParameters{.page = 0} << contextInvalid;
    QTest::newRow("guides page 0") << MobileAction::listGuides << comId << guides({.page = 0})
                                   << pagingInvalid;
    // One above the largest signed 32-bit value. The parameter type must be wider than that, so
    // the value arrives intact and is refused instead of wrapping to a negative number.
    QTest::newRow("guides page one over")
        << MobileAction::listGuides << comId << guides({.page = 2'147'483'648}) << pagingInvalid;
    QTest::newRow("guides page size 0")
        << MobileAction::listGuides << comId << guides({.pageSize = 0}) << pagingInvalid;
    // The guide list stops at 100 per page, while the same size would be valid for LER.
    QTest::newRow("guides page size 101")
        << MobileAction::listGuides << comId << guides({.pageSize = 101}) << pagingInvalid;
    // The state code is too long as well, but paging is checked before it.
    QTest::newRow("paging before state")
        << MobileAction::listGuides << comId << guides({.pageSize = 101, .stateCode = QStringLiteral("ABC")})
        << pagingInvalid;
    QTest::newRow("state ABC") << MobileAction::listGuides << comId
                               << guides({.stateCode = QStringLiteral("ABC")}) << filterInvalid;
    // Unlike the LER search, a state code that is present must contain something; empty and blank
    // values are both refused.
    QTest::newRow("state empty") << MobileAction::listGuides << comId << guides({.stateCode = QString()})
                                 << filterInvalid;
    QTest::newRow("state blank") << MobileAction::listGuides << comId
                                 << guides({.stateCode = QStringLiteral("  ")}) << filterInvalid;
    // Two letters remain after trimming, but the limit of 2 applies to the text as given, which
    // has 3 characters.
    QTest::newRow("state of 3 counted before trimming")
        << MobileAction::listGuides << comId << guides({.stateCode = QStringLiteral(" AB")}) << filterInvalid;
    QTest::newRow("state of 3 emoji")
        << MobileAction::listGuides << comId << guides({.stateCode = grinning.repeated(3)}) << filterInvalid;
    QTest::newRow("state with U+001F")
        << MobileAction::listGuides << comId << guides({.stateCode = QStringLiteral("A") + fromUnit(0x1F)})
        << filterInvalid;
    QTest::newRow("state unpaired surrogate")
        << MobileAction::listGuides << comId << guides({.stateCode = fromUnit(0xD83D)}) << filterInvalid;
    // The start date is unusable too; the state code has to be reported before the dates are
    // looked at.
    QTest::newRow("state before dates")
        << MobileAction::listGuides << comId
        << guides({.dateFrom = QStringLiteral("bad"), .stateCode = QStringLiteral("ABC")}) << filterInvalid;

    // The first entries have the right shape but name no real day: 1900 is divisible by 100 and
    // not by 400, so it had no 29 February. Then come dates before 1753, followed by wrong shapes.
    // "+024-01-01" has the right length of ten, so a lenient number parser would take the sign.
    // The Arabic-Indic digits count as digits in Unicode, which means the test for digits has to
    // be limited to 0 to 9.
    const QStringList badDates{
        QStringLiteral("2024-02-30"),
        QStringLiteral("2023-02-29"),
        QStringLiteral("1900-02-29"),
        QStringLiteral("2024-04-31"),
        QStringLiteral("2024-13-01"),
        QStringLiteral("2024-00-10"),
        QStringLiteral("2024-01-00"),
        QStringLiteral("1752-12-31"),
        QStringLiteral("0000-01-01"),
        QStringLiteral("2024-1-01"),
        QStringLiteral("24-01-01"),
        QStringLiteral("2024/01/01"),
        QStringLiteral("2024-01-01T00:00"),
        QStringLiteral(" 2024-01-01"),
        QStringLiteral("2024-01-01\n"),
        QStringLiteral("+024-01-01"),
        QStringLiteral("abcd-ef-gh"),
        QString(),
        QStringLiteral("\u0662\u0660\u0662\u0664-01-01"), // Arabic-Indic digits
    };
    // Each text is tried in both places, since start and end must follow the same format rules.
    // The date is part of the row name, which keeps the generated rows distinguishable in the
    // output.
    for (const QString &date : badDates) {
        QTest::addRow("start date \"%s\"", qPrintable(date))
            << MobileAction::listGuides << comId << guides({.dateFrom = date}) << dateInvalid;
        QTest::addRow("end date \"%s\"", qPrintable(date))
            << MobileAction::listGuides << comId << guides({.dateTo = date}) << dateInvalid;
    }
    // The upper bound for an end date is one day lower than for a start date, which may be
    // 9999-12-31.
    QTest::newRow("end date 9999-12-31") << MobileAction::listGuides << comId
                                         << guides({.dateTo = QStringLiteral("9999-12-31")}) << dateInvalid;
    // The start is acceptable and the days are equal, so the refusal comes from the end date and
    // not from the range.
    QTest::newRow("both last date") << MobileAction::listGuides << comId
                                    << guides({.dateFrom = QStringLiteral("9999-12-31"),
                                               .dateTo = QStringLiteral("9999-12-31")})
                                    << dateInvalid;
    // 30 February does not exist. Both dates must be valid before they are compared, otherwise
    // this would be reported as a wrong range.
    QTest::newRow("bad end date before the range")
        << MobileAction::listGuides << comId
        << guides({.dateFrom = QStringLiteral("2024-05-01"), .dateTo = QStringLiteral("2024-02-30")})
        << dateInvalid;
    // Adjacent days across a month end in a leap year. The day number 1 is smaller than 29, so
    // comparing days without the month would accept the range.
    QTest::newRow("start one day after end")
        << MobileAction::listGuides << comId
        << guides({.dateFrom = QStringLiteral("2024-03-01"), .dateTo = QStringLiteral("2024-02-29")})
        << rangeInvalid;
    // Here month and day of the start are smaller than those of the end, and only the year puts
    // the start later, by a single day.
    QTest::newRow("start one year after end")
        << MobileAction::listGuides << comId
        << guides({.dateFrom = QStringLiteral("2025-01-01"), .dateTo = QStringLiteral("2024-12-31")})
        << rangeInvalid;
    // The placeholder identifier does not switch off any check of the parameters.
    QTest::newRow("validation placeholder with bad filter")
        << MobileAction::listGuides << MobileJobBuilder::validationComId
        << guides({.stateCode = QStringLiteral("ABC")}) << filterInvalid;
}

void TestMobileJobBuilder::rejects()
{
    QFETCH(MobileAction, action);
    QFETCH(QString, id);
    QFETCH(MobileJobParameters, parameters);
    QFETCH(QString, message);

    // One comparison covers both outcomes, since an accepted request yields the marker text of
    // rejectionOf.
    QCOMPARE(rejectionOf(action, id, parameters), message);
}

// The escaped job must read back, through an ordinary XML reader, as exactly the values
// the caller gave (the search trimmed).
void TestMobileJobBuilder::escapedValuesReadBack()
{
    // Collects what is delicate in an attribute: outer spaces, quotes, markup characters, a tab, a
    // line feed, a C1 control character and a surrogate pair.
    const QString id = QStringLiteral(" \"id\" &<>\t\n") + fromUnit(0x80) + grinning;
    // The outer spaces and the final CR LF are meant to be trimmed away; everything between them
    // has to survive.
    const QString search =
        QStringLiteral("  a&b<c>]]>d") + fromUnit(0x7F) + fromUnit(0x9F) + grinning + QStringLiteral("\r\n");

    const QString text = MobileJobBuilder::build(MobileAction::listLerCodes, id, {.search = search});
    // The line feed inside the identifier must appear as a character reference. Written raw, it
    // would be read back as a space because of attribute value normalisation.
    QVERIFY(!text.contains(u'\n'));

    const XmlDocument document = parseXmlDocument(text);
    const auto roots = document.topLevelElements();
    // QCOMPARE leaves the function on a mismatch, so front() is never called on an empty list; the
    // size checks below protect the later accesses in the same way.
    QCOMPARE(roots.size(), std::size_t{1});
    const XmlNode &root = *roots.front();
    QCOMPARE(root.localName, QStringLiteral("xml"));
    QCOMPARE(root.attributes.size(), std::size_t{1});
    QCOMPARE(root.attributes.front().localName, QStringLiteral("ComId"));
    QCOMPARE(root.attributes.front().value, id);

    const auto children = root.childElements();
    // The four are Action, Search, Page and PageSize; paging is present although the request did
    // not set it.
    QCOMPARE(children.size(), std::size_t{4});
    QCOMPARE(children[0]->textContent(), QStringLiteral("Vta.Catalog.ListLerCodes"));
    QCOMPARE(children[1]->localName, QStringLiteral("Search"));
    QCOMPARE(children[1]->textContent(), search.trimmed());
    // Closes the circle: the action name read from the XML leads back to the enum value the job
    // was built from.
    QCOMPARE(mobileActionFromName(children[0]->textContent()), MobileAction::listLerCodes);
}

// Creates a main() without a GUI application, so the test runs without a display. The moc output
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestMobileJobBuilder)
#include "tst_mobile_job_builder.moc"

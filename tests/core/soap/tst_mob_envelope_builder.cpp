/*
 * Pins the exact text MobEnvelopeBuilder writes and the input it refuses. A job, made by
 * MobileJobBuilder or written by hand, is checked and then placed as XML inside the job element
 * next to the session. The builder checks the session first and throws sessionMissing for it; a
 * bad job throws contract. Good jobs are compared as whole envelopes or, when very long, by their
 * beginning.
 */
#include "core/soap/mob_envelope_builder.h"
#include "core/soap/mob_test_support.h"
#include "core/xml/mobile_job_builder.h"

#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

// Three different values, so an identifier written in the wrong element would show up in the
// comparison.
const QString session = u"5a1e0000-0000-4000-8000-0000000000aa"_s;
const QString comId = u"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9"_s;
const QString context = u"c0ffee00-0000-4000-8000-000000000001"_s;

// The job goes in as markup, not as escaped text. The adjacent literals are joined before arg()
// runs, so it sees the complete template, and one call fills all three markers without rescanning
// what it inserts.
QString expectedEnvelope(const QString &sessionText, const QString &jobInEnvelope)
{
    return u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           u"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           u"<Mob xmlns=\"%1\"><Session>%2</Session><job>%3</job></Mob></soap:Body></soap:Envelope>"_s.arg(
               serviceNamespace(), sessionText, jobInEnvelope);
}

// Whatever is passed follows Action directly under the root, a place where listStates allows white
// space but no parameters.
QString statesJob(const QString &inside)
{
    return u"<xml ComId=\"%1\"><Action>Vta.Catalog.ListStates</Action>%2</xml>"_s.arg(comId, inside);
}

// The children follow Action in the order given, which lets a test leave out, repeat or reorder
// parameters.
QString lerJob(const QString &children)
{
    return u"<xml ComId=\"%1\"><Action>Vta.Catalog.ListLerCodes</Action>%2</xml>"_s.arg(comId, children);
}

} // namespace

class TestMobEnvelopeBuilder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsTheEnvelope_data();
    void buildsTheEnvelope();
    void acceptsJobText_data();
    void acceptsJobText();
    void rejectsSession_data();
    void rejectsSession();
    void rejectsJob_data();
    void rejectsJob();
};

void TestMobEnvelopeBuilder::buildsTheEnvelope_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<QString>("expected");

    // The job comes without a namespace declaration and the envelope adds xmlns="" to its root.
    // Otherwise its elements would inherit the default namespace of Mob.
    QTest::newRow("validateSession")
        << MobileJobBuilder::build(MobileAction::validateSession, comId) << session
        << expectedEnvelope(
               session,
               u"<xml ComId=\"%1\" xmlns=\"\"><Action>Vta.Session.Validate</Action></xml>"_s.arg(comId));
    // The search is trimmed, "&" and "<" are escaped and ">" is left as it is. With no paging
    // given, page 1 and page size 100 are filled in.
    QTest::newRow("listLerCodes with a search")
        << MobileJobBuilder::build(MobileAction::listLerCodes, comId, {.search = u" 17 & <01> "_s}) << session
        << expectedEnvelope(
               session,
               u"<xml ComId=\"%1\" xmlns=\"\"><Action>Vta.Catalog.ListLerCodes</Action>"
               u"<Search>17 &amp; &lt;01></Search><Page>1</Page><PageSize>100</PageSize></xml>"_s.arg(comId));
    // A blank search still produces an empty Search element, written with separate start and end
    // tags.
    QTest::newRow("listLerCodes with a blank search")
        << MobileJobBuilder::build(MobileAction::listLerCodes, comId,
                                   {.page = 3, .pageSize = 20, .search = u"  "_s})
        << session
        << expectedEnvelope(session,
                            u"<xml ComId=\"%1\" xmlns=\"\"><Action>Vta.Catalog.ListLerCodes</Action>"
                            u"<Search></Search><Page>3</Page><PageSize>20</PageSize></xml>"_s.arg(comId));
    // The members are named in one order and written in another: StateCode comes before the dates
    // in the XML. The page size filled in here is 25, not the 100 used for LER codes.
    QTest::newRow("listGuides with every filter")
        << MobileJobBuilder::build(MobileAction::listGuides, comId,
                                   {.contextId = context,
                                    .dateFrom = u"2024-01-01"_s,
                                    .dateTo = u"2024-02-29"_s,
                                    .page = 2,
                                    .stateCode = u"AB"_s})
        << session
        << expectedEnvelope(
               session,
               u"<xml ComId=\"%1\" xmlns=\"\"><Action>Vta.Guide.List</Action><ContextId>%2</ContextId>"
               u"<StateCode>AB</StateCode><DateFrom>2024-01-01</DateFrom><DateTo>2024-02-29</DateTo>"
               u"<Page>2</Page><PageSize>25</PageSize></xml>"_s.arg(comId, context));
    QTest::newRow("getGuide")
        << MobileJobBuilder::build(MobileAction::getGuide, comId, {.contextId = context, .guideId = 42})
        << session
        << expectedEnvelope(session,
                            u"<xml ComId=\"%1\" xmlns=\"\"><Action>Vta.Guide.Get</Action>"
                            u"<ContextId>%2</ContextId><GuideId>42</GuideId></xml>"_s.arg(comId, context));
    // The correlation identifier need not be a UUID and is not trimmed. The tab must become &#x9;,
    // because an XML parser turns a literal tab in an attribute into a space.
    QTest::newRow("correlation identifier needing escapes")
        << MobileJobBuilder::build(MobileAction::listStates, u" a&\"<b\t "_s) << session
        << expectedEnvelope(session, u"<xml ComId=\" a&amp;&quot;&lt;b&#x9; \" xmlns=\"\">"
                                     u"<Action>Vta.Catalog.ListStates</Action></xml>"_s);
    // The check tolerates upper case and white space around the session, though isIdentifierText()
    // refuses the spaces. The text goes into the envelope exactly as given, line feed included.
    QTest::newRow("session with surrounding spaces written unchanged")
        << MobileJobBuilder::build(MobileAction::listAuthorized, comId) << u"  %1\n"_s.arg(session.toUpper())
        << expectedEnvelope(
               u"  %1\n"_s.arg(session.toUpper()),
               u"<xml ComId=\"%1\" xmlns=\"\"><Action>Vta.Context.ListAuthorized</Action></xml>"_s.arg(
                   comId));
    // Only the namespace declaration is added; line breaks and indentation between the elements
    // stay.
    QTest::newRow("white space between elements carried along")
        << u"<xml ComId=\"%1\">\n  <Action>Vta.Catalog.ListOperations</Action>\n</xml>"_s.arg(comId)
        << session
        << expectedEnvelope(session,
                            u"<xml ComId=\"%1\" xmlns=\"\">\n  <Action>Vta.Catalog.ListOperations</Action>"
                            u"\n</xml>"_s.arg(comId));
}

void TestMobEnvelopeBuilder::buildsTheEnvelope()
{
    QFETCH(QString, job);
    QFETCH(QString, sessionId);
    QFETCH(QString, expected);

    QCOMPARE(MobEnvelopeBuilder().build(job, sessionId), expected);
}

void TestMobEnvelopeBuilder::acceptsJobText_data()
{
    QTest::addColumn<QString>("job");

    // The empty job is 95 characters long, so 65,441 spaces reach exactly 65,536. With U+3000 the
    // padding is 65,441 / 3 = 21,813 characters, or 65,534 bytes in all. XML does not count U+3000
    // as white space, yet it is accepted between the elements.
    const QString bare = statesJob(QString());
    QTest::newRow("65,536 characters") << statesJob(QString(65'536 - bare.size(), u' '));
    // U+3000 is white space of three UTF-8 bytes: this one stays within both limits.
    QTest::newRow("wide white space within the byte limit")
        << statesJob(QString((65'536 - bare.size()) / 3, QChar(0x3000)));
    // CDATA is fine inside a parameter's value, unlike CDATA placed directly under the root, which
    // rejectsJob refuses.
    QTest::newRow("CDATA as value") << lerJob(
        u"<Search><![CDATA[17]]></Search><Page>1</Page><PageSize>5</PageSize>"_s);
    QTest::newRow("listCompanies from the builder")
        << MobileJobBuilder::build(MobileAction::listCompanies, comId);
}

void TestMobEnvelopeBuilder::acceptsJobText()
{
    QFETCH(QString, job);

    const QString envelope = MobEnvelopeBuilder().build(job, session);
    // Compares only the beginning, which is the same for every row whatever the action, and so
    // avoids printing 65,536 characters on failure.
    QVERIFY(envelope.contains(u"<job><xml ComId=\"%1\" xmlns=\"\"><Action>"_s.arg(comId)));
}

void TestMobEnvelopeBuilder::rejectsSession_data()
{
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<QString>("job");

    const QString job = MobileJobBuilder::build(MobileAction::validateSession, comId);
    QTest::newRow("empty") << QString() << job;
    QTest::newRow("blank") << u"   "_s << job;
    QTest::newRow("all zero") << u"00000000-0000-0000-0000-000000000000"_s << job;
    QTest::newRow("not an identifier") << u"sessao-1"_s << job;
    // One digit more than a valid identifier, so a check that merely looked for an identifier at
    // the start would pass it.
    QTest::newRow("identifier with a tail") << session + u"0"_s << job;
    // Both arguments are bad. The sessionMissing kind expected below proves that the session is
    // checked before the job is parsed.
    QTest::newRow("checked before the job") << u"x"_s << u"<broken"_s;
}

void TestMobEnvelopeBuilder::rejectsSession()
{
    QFETCH(QString, sessionId);
    QFETCH(QString, job);

    try {
        MobEnvelopeBuilder().build(job, sessionId);
        QFAIL("the session was accepted");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::sessionMissing);
    }
}

void TestMobEnvelopeBuilder::rejectsJob_data()
{
    QTest::addColumn<QString>("job");

    // Just past the limits accepted above: one space more gives 65,537 characters, and one U+3000
    // more gives 21,814 of them, or 65,537 bytes, in only 21,909 characters. The second row
    // therefore fails on bytes alone.
    const QString bare = statesJob(QString());
    QTest::newRow("65,537 characters") << statesJob(QString(65'537 - bare.size(), u' '));
    QTest::newRow("over 65,536 UTF-8 bytes")
        << statesJob(QString((65'536 - bare.size()) / 3 + 1, QChar(0x3000)));
    // Every row expects the same kind of failure, so the test cannot tell which check refused the
    // job. A new row should differ from an accepted job in one point, or it may pass for another
    // reason.
    QTest::newRow("doctype") << u"<!DOCTYPE xml>"_s + statesJob(QString());
    QTest::newRow("entity declaration") << lerJob(u"<Search>x</Search><Page>1</Page><PageSize>5</PageSize>"_s)
                                               .prepend(u"<!entity x \"y\">"_s);
    // Drops the final ">" of the closing tag.
    QTest::newRow("not well-formed") << statesJob(QString()).chopped(1);
    // Well-formed as a document of its own, but a declaration may stand only at the very start of
    // a document, and this text is going inside another one.
    QTest::newRow("XML declaration") << u"<?xml version=\"1.0\"?>"_s + statesJob(QString());
    QTest::newRow("comment after the root") << statesJob(QString()) + u"<!--x-->"_s;
    QTest::newRow("instruction before the root") << u"<?pi x?>"_s + statesJob(QString());
    QTest::newRow("comment inside the root") << statesJob(u"<!--x-->"_s);
    // The section holds just a space, which would be accepted as plain text; the CDATA form itself
    // is refused here.
    QTest::newRow("CDATA inside the root") << statesJob(u"<![CDATA[ ]]>"_s);
    QTest::newRow("text inside the root") << statesJob(u"x"_s);
    QTest::newRow("root with another name")
        << u"<job ComId=\"%1\"><Action>Vta.Catalog.ListStates</Action></job>"_s.arg(comId);
    QTest::newRow("prefixed root")
        << u"<j:xml xmlns:j=\"urn:j\" ComId=\"%1\"><Action>Vta.Catalog.ListStates</Action></j:xml>"_s.arg(
               comId);
    QTest::newRow("root in a namespace")
        << u"<xml xmlns=\"urn:j\" ComId=\"%1\"><Action>Vta.Catalog.ListStates</Action></xml>"_s.arg(comId);
    // Means the same as no declaration, but the envelope adds its own xmlns="", and two on one
    // element would not be well-formed.
    QTest::newRow("root with an empty namespace declaration")
        << u"<xml ComId=\"%1\" xmlns=\"\"><Action>Vta.Catalog.ListStates</Action></xml>"_s.arg(comId);
    QTest::newRow("root with two attributes")
        << u"<xml ComId=\"%1\" Other=\"1\"><Action>Vta.Catalog.ListStates</Action></xml>"_s.arg(comId);
    // Attribute names are compared with case: Comid is not ComId.
    QTest::newRow("root attribute not ComId")
        << u"<xml Comid=\"%1\"><Action>Vta.Catalog.ListStates</Action></xml>"_s.arg(comId);
    QTest::newRow("no children") << u"<xml ComId=\"%1\"/>"_s.arg(comId);
    QTest::newRow("first child not Action")
        << u"<xml ComId=\"%1\"><Page>1</Page><Action>Vta.Catalog.ListStates</Action></xml>"_s.arg(comId);
    QTest::newRow("attribute on Action")
        << u"<xml ComId=\"%1\"><Action a=\"1\">Vta.Catalog.ListStates</Action></xml>"_s.arg(comId);
    QTest::newRow("Action in a namespace")
        << u"<xml ComId=\"%1\"><Action xmlns=\"urn:a\">Vta.Catalog.ListStates</Action></xml>"_s.arg(comId);
    QTest::newRow("element inside Action")
        << u"<xml ComId=\"%1\"><Action><b/>Vta.Catalog.ListStates</Action></xml>"_s.arg(comId);
    // Joined together, the two pieces of text would give a known action name, so the comment has
    // to be refused in its own right.
    QTest::newRow("comment inside Action")
        << u"<xml ComId=\"%1\"><Action>Vta.Catalog.<!--x-->ListStates</Action></xml>"_s.arg(comId);
    QTest::newRow("unknown action") << u"<xml ComId=\"%1\"><Action>Vta.Nope</Action></xml>"_s.arg(comId);
    // The name is matched without trimming, unlike the session, where surrounding white space is
    // tolerated.
    QTest::newRow("action name with spaces")
        << u"<xml ComId=\"%1\"><Action> Vta.Catalog.ListStates</Action></xml>"_s.arg(comId);
    // Search is valid for the LER codes; each action accepts its own parameters only.
    QTest::newRow("Search for listStates") << statesJob(u"<Search>x</Search>"_s);
    // The parameters have a fixed order, with Search before Page and PageSize.
    QTest::newRow("Page before Search")
        << lerJob(u"<Page>1</Page><Search>x</Search><PageSize>5</PageSize>"_s);
    QTest::newRow("Page missing") << lerJob(u"<PageSize>5</PageSize>"_s);
    QTest::newRow("Page twice") << lerJob(u"<Page>1</Page><Page>1</Page><PageSize>5</PageSize>"_s);
    QTest::newRow("Page not an integer") << lerJob(u"<Page>1.0</Page><PageSize>5</PageSize>"_s);
    QTest::newRow("Page empty") << lerJob(u"<Page></Page><PageSize>5</PageSize>"_s);
    // Page 1 is accepted elsewhere in these tests, so 0 lies just below the range.
    QTest::newRow("Page out of range") << lerJob(u"<Page>0</Page><PageSize>5</PageSize>"_s);
    // Twenty nines exceed the largest unsigned 64-bit number, 18446744073709551615, so the value
    // must be refused and not wrapped into range.
    QTest::newRow("PageSize beyond 64 bits")
        << lerJob(u"<Page>1</Page><PageSize>99999999999999999999</PageSize>"_s);
    QTest::newRow("Search too long") << lerJob(
        u"<Search>%1</Search><Page>1</Page><PageSize>5</PageSize>"_s.arg(QString(201, u'x')));
    // Blank is refused, although other text that is not a UUID, such as the one needing escapes
    // above, is accepted.
    QTest::newRow("blank correlation identifier")
        << u"<xml ComId=\"  \"><Action>Vta.Catalog.ListStates</Action></xml>"_s;
    QTest::newRow("guide list without context")
        << u"<xml ComId=\"%1\"><Action>Vta.Guide.List</Action><Page>1</Page><PageSize>5</PageSize></xml>"_s
               .arg(comId);
    // The range ends one day before it begins; each date is valid by itself.
    QTest::newRow("guide list with dates reversed")
        << u"<xml ComId=\"%1\"><Action>Vta.Guide.List</Action><ContextId>%2</ContextId><DateFrom>2024-02-02"
           u"</DateFrom><DateTo>2024-02-01</DateTo><Page>1</Page><PageSize>5</PageSize></xml>"_s.arg(comId,
                                                                                                     context);
    // DateTo stands before StateCode, whereas the accepted order is ContextId, StateCode,
    // DateFrom, DateTo, Page, PageSize.
    QTest::newRow("guide list with filters out of order")
        << u"<xml "
           u"ComId=\"%1\"><Action>Vta.Guide.List</Action><ContextId>%2</ContextId><DateTo>2024-02-01</DateTo>"
           u"<StateCode>AB</StateCode><Page>1</Page><PageSize>5</PageSize></xml>"_s.arg(comId, context);
    // The same job with guide 42 is accepted in buildsTheEnvelope.
    QTest::newRow("guide detail with guide 0")
        << u"<xml ComId=\"%1\"><Action>Vta.Guide.Get</Action><ContextId>%2</ContextId><GuideId>0</GuideId></xml>"_s
               .arg(comId, context);
    QTest::newRow("guide detail without guide")
        << u"<xml ComId=\"%1\"><Action>Vta.Guide.Get</Action><ContextId>%2</ContextId></xml>"_s.arg(comId,
                                                                                                    context);
}

void TestMobEnvelopeBuilder::rejectsJob()
{
    QFETCH(QString, job);

    try {
        // The session is valid in every row, so a failure can come only from the job, and the kind
        // must be contract.
        MobEnvelopeBuilder().build(job, session);
        QFAIL("the job was accepted");
    } catch (const MobException &error) {
        QCOMPARE(error.kind(), MobFailureKind::contract);
    }
}

QTEST_GUILESS_MAIN(TestMobEnvelopeBuilder)
#include "tst_mob_envelope_builder.moc"

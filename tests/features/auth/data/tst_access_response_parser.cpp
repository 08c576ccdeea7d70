#include "build_config.h"
#include "features/auth/data/access_envelope_builder.h"
#include "features/auth/data/access_response_parser.h"

#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

using Code = AuthDiagnosticCode;
using Category = AuthDiagnosticCategory;

const QString serviceNs = QString::fromUtf8(build::serviceNamespace);
const QString soapNs = u"http://schemas.xmlsoap.org/soap/envelope/"_s;

QString record(const QString &company, const QString &session)
{
    return u"<Session><Empresa>%1</Empresa><Sessao>%2</Sessao><Utilizador>ana</Utilizador><UserID>7</UserID>"
           u"</Session>"_s.arg(company, session);
}

const QString oneCompany = u"<Message xmlns=\"%1\">%2</Message>"_s.arg(
    serviceNs, record(u"A1"_s, u"de000000-0000-4000-8000-000000000001"_s));
const QString twoCompanies = u"<Message xmlns=\"%1\">%2%3</Message>"_s.arg(
    serviceNs, record(u"A1"_s, u"de000000-0000-4000-8000-000000000001"_s),
    record(u"B2"_s, u"de000000-0000-4000-8000-000000000002"_s));
const QString refusal =
    u"<Message xmlns=\"%1\"><Session><Session>Nop</Session></Session></Message>"_s.arg(serviceNs);

// `oneCompany` whose record carries `depth` nested empty elements.
QString deepCompany(int depth)
{
    return QString(oneCompany)
        .replace(u"</Session>"_s, u"<a>"_s.repeated(depth) + u"</a>"_s.repeated(depth) + u"</Session>"_s);
}

QString escaped(const QString &xml)
{
    return QString(xml).replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
}

// A reply whose AccessResult holds `resultContent`.
QString reply(const QString &resultContent)
{
    return u"<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"%1\"><soap:Body>"
           u"<AccessResponse xmlns=\"%2\"><AccessResult>%3</AccessResult></AccessResponse></soap:Body>"
           u"</soap:Envelope>"_s.arg(soapNs, serviceNs, resultContent);
}

// A reply whose Body holds `bodyContent`.
QString replyBody(const QString &bodyContent)
{
    return u"<soap:Envelope xmlns:soap=\"%1\"><soap:Body>%2</soap:Body></soap:Envelope>"_s.arg(soapNs,
                                                                                               bodyContent);
}

QString response(const QString &resultContent)
{
    return u"<AccessResponse xmlns=\"%1\"><AccessResult>%2</AccessResult></AccessResponse>"_s.arg(
        serviceNs, resultContent);
}

QString companyCodes(const AccessResult &result)
{
    QStringList codes;
    for (const auto &context : result.contexts()) {
        codes.append(context->companyCode());
    }
    return codes.join(u',');
}

} // namespace

class TestAccessResponseParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void envelopeIsExact();
    void envelopeEscapesText_data();
    void envelopeEscapesText();
    void acceptsReplies_data();
    void acceptsReplies();
    void refusesReplies_data();
    void refusesReplies();
    void sizeLimit();
};

void TestAccessResponseParser::envelopeIsExact()
{
    const QString envelope =
        AccessEnvelopeBuilder(u"urn:ventora:test/"_s).build(u"dev-1"_s, u"pa ss"_s, u"ana"_s);
    QCOMPARE(envelope, u"<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                       u"xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><Access "
                       u"xmlns=\"urn:ventora:test/\"><Username>ana</Username><Password>pa ss</Password>"
                       u"<CelularId>dev-1</CelularId></Access></soap:Body></soap:Envelope>"_s);
}

void TestAccessResponseParser::envelopeEscapesText_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("fields");
    QTest::newRow("ampersand and less-than")
        << u"a&b<c>"_s << u"\"q'"_s << u"<Username>a&amp;b&lt;c></Username><Password>\"q'</Password>"_s;
    QTest::newRow("CDATA end") << u"ana"_s << u"x]]>y"_s
                               << u"<Username>ana</Username><Password>x]]&gt;y</Password>"_s;
    QTest::newRow("control characters")
        << u"a\u0001b\u001Fc"_s << u"\u0085\u009F"_s
        << u"<Username>a&#x1;b&#x1F;c</Username><Password>\u0085&#x9F;</Password>"_s;
}

void TestAccessResponseParser::envelopeEscapesText()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(QString, fields);
    const QString envelope = AccessEnvelopeBuilder().build(u"dev"_s, password, username);
    QVERIFY2(envelope.contains(fields + u"<CelularId>dev</CelularId>"_s), qPrintable(envelope));
}

void TestAccessResponseParser::acceptsReplies_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("companies");
    QTest::addColumn<Code>("code");

    QTest::newRow("payload as child element") << reply(oneCompany) << true << "A1" << Code::accessOk;
    QTest::newRow("payload as escaped text")
        << reply(escaped(twoCompanies)) << true << "A1,B2" << Code::accessOk;
    QTest::newRow("payload as CDATA")
        << reply(u"<![CDATA["_s + twoCompanies + u"]]>"_s) << true << "A1,B2" << Code::accessOk;
    QTest::newRow("payload element beside blank text")
        << reply(u"\n  "_s + oneCompany + u"\n"_s) << true << "A1" << Code::accessOk;
    QTest::newRow("SOAP namespace on another prefix")
        << u"<s:Envelope xmlns:s=\"%1\"><s:Body>%2</s:Body></s:Envelope>"_s.arg(soapNs, response(oneCompany))
        << true << "A1" << Code::accessOk;
    QTest::newRow("SOAP namespace as default")
        << u"<Envelope xmlns=\"%1\"><Body>%2</Body></Envelope>"_s.arg(soapNs, response(oneCompany)) << true
        << "A1" << Code::accessOk;
    QTest::newRow("header before the body")
        << u"<soap:Envelope xmlns:soap=\"%1\"><soap:Header><x/></soap:Header><soap:Body>%2</soap:Body>"
           u"</soap:Envelope>"_s.arg(soapNs, response(oneCompany))
        << true << "A1" << Code::accessOk;
    QTest::newRow("refused credentials") << reply(escaped(refusal)) << false << "" << Code::accessRejected;
}

void TestAccessResponseParser::acceptsReplies()
{
    QFETCH(QString, text);
    QFETCH(bool, success);
    QFETCH(QString, companies);
    QFETCH(Code, code);

    AuthDiagnostic diagnostic;
    const AccessResult result = AccessResponseParser().parse(text, diagnostic);
    QCOMPARE(result.success(), success);
    QCOMPARE(companyCodes(result), companies);
    QCOMPARE(diagnostic.stage(), AuthDiagnosticStage::accessParser);
    QCOMPARE(diagnostic.code(), code);
    QCOMPARE(diagnostic.category(), success ? Category::success : Category::business);
}

void TestAccessResponseParser::refusesReplies_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AuthFailureKind>("kind");
    QTest::addColumn<Category>("category");
    QTest::addColumn<Code>("code");

    const auto contract = AuthFailureKind::contract;
    QTest::newRow("not xml") << u"Service Unavailable"_s << AuthFailureKind::xml << Category::xml
                             << Code::accessXml;
    QTest::newRow("empty") << QString() << AuthFailureKind::xml << Category::xml << Code::accessXml;
    QTest::newRow("doctype") << u"<!DOCTYPE x>"_s + replyBody(response(oneCompany)) << contract
                             << Category::contract << Code::accessDtd;
    QTest::newRow("entity in lower case, spaced")
        << u"<!--<!  entity x>-->"_s + replyBody(response(oneCompany)) << contract << Category::contract
        << Code::accessDtd;
    QTest::newRow("root not an envelope")
        << u"<Envelope/>"_s << contract << Category::contract << Code::accessSoapStructure;
    QTest::newRow("envelope in another namespace")
        << u"<soap:Envelope xmlns:soap=\"urn:x\"><soap:Body>%1</soap:Body></soap:Envelope>"_s.arg(
               response(oneCompany))
        << contract << Category::contract << Code::accessSoapStructure;
    QTest::newRow("no body") << u"<soap:Envelope xmlns:soap=\"%1\"/>"_s.arg(soapNs) << contract
                             << Category::contract << Code::accessSoapStructure;
    QTest::newRow("two bodies")
        << u"<soap:Envelope xmlns:soap=\"%1\"><soap:Body>%2</soap:Body><soap:Body/></soap:Envelope>"_s.arg(
               soapNs, response(oneCompany))
        << contract << Category::contract << Code::accessSoapStructure;
    QTest::newRow("fault") << replyBody(u"<soap:Fault><faultcode>x</faultcode></soap:Fault>"_s)
                           << AuthFailureKind::soapFault << Category::soapFault << Code::accessSoapFault;
    QTest::newRow("fault beside a response")
        << replyBody(response(oneCompany) + u"<soap:Fault/>"_s) << AuthFailureKind::soapFault
        << Category::soapFault << Code::accessSoapFault;
    QTest::newRow("empty body") << replyBody(QString()) << contract << Category::contract
                                << Code::accessSoapStructure;
    QTest::newRow("response in another namespace")
        << replyBody(
               u"<AccessResponse xmlns=\"urn:x\"><AccessResult>%1</AccessResult></AccessResponse>"_s.arg(
                   oneCompany))
        << contract << Category::contract << Code::accessSoapStructure;
    QTest::newRow("two body children") << replyBody(response(oneCompany) + response(oneCompany)) << contract
                                       << Category::contract << Code::accessSoapStructure;
    QTest::newRow("no AccessResult") << replyBody(u"<AccessResponse xmlns=\"%1\"/>"_s.arg(serviceNs))
                                     << contract << Category::contract << Code::accessResultStructure;
    QTest::newRow("AccessResult in another namespace")
        << replyBody(
               u"<AccessResponse xmlns=\"%1\"><r:AccessResult xmlns:r=\"urn:x\"/></AccessResponse>"_s.arg(
                   serviceNs))
        << contract << Category::contract << Code::accessResultStructure;
    QTest::newRow("empty AccessResult")
        << reply(QString()) << contract << Category::contract << Code::accessResultStructure;
    QTest::newRow("blank AccessResult")
        << reply(u" \n\t "_s) << contract << Category::contract << Code::accessResultStructure;
    QTest::newRow("two payload elements")
        << reply(oneCompany + oneCompany) << contract << Category::contract << Code::accessResultStructure;
    QTest::newRow("payload element beside text")
        << reply(u"x"_s + oneCompany) << contract << Category::contract << Code::accessResultStructure;
    QTest::newRow("escaped payload with a doctype") << reply(escaped(u"<!DOCTYPE Message>"_s + oneCompany))
                                                    << contract << Category::contract << Code::accessDtd;
    QTest::newRow("escaped payload not well-formed")
        << reply(escaped(u"<Message>"_s)) << AuthFailureKind::xml << Category::xml << Code::accessXml;
    QTest::newRow("escaped payload without element")
        << reply(escaped(u"<!-- nothing -->"_s)) << AuthFailureKind::xml << Category::xml << Code::accessXml;
    // A valid record with 27,000 nested empty elements (about 190 KB): refused by the reader
    // for its depth, as a document it does not take, before anything follows it down.
    QTest::newRow("27,000 nested elements in a record")
        << reply(deepCompany(27'000)) << AuthFailureKind::xml << Category::xml << Code::accessXml;
    QTest::newRow("27,000 nested elements in an escaped record")
        << reply(escaped(deepCompany(27'000))) << AuthFailureKind::xml << Category::xml << Code::accessXml;
    QString crowded;
    for (int index = 0; index < 257; ++index) {
        crowded += u" a%1=\"\""_s.arg(index);
    }
    QTest::newRow("257 attributes on the result")
        << QString(reply(oneCompany)).replace(u"<AccessResult>"_s, u"<AccessResult"_s + crowded + u'>')
        << AuthFailureKind::xml << Category::xml << Code::accessXml;
    QTest::newRow("257 attributes in an escaped record")
        << reply(escaped(QString(oneCompany).replace(u"<Session>"_s, u"<Session"_s + crowded + u'>')))
        << AuthFailureKind::xml << Category::xml << Code::accessXml;
    QTest::newRow("payload refused by the interpreter")
        << reply(u"<Message xmlns=\"%1\"><Session><Empresa>A1</Empresa></Session></Message>"_s.arg(serviceNs))
        << contract << Category::contract << Code::accessLegacyContract;
}

void TestAccessResponseParser::refusesReplies()
{
    QFETCH(QString, text);
    QFETCH(AuthFailureKind, kind);
    QFETCH(Category, category);
    QFETCH(Code, code);

    AuthDiagnostic diagnostic;
    try {
        AccessResponseParser().parse(text, diagnostic);
        QFAIL("the reply was accepted");
    } catch (const AccessProtocolException &error) {
        QCOMPARE(error.kind(), kind);
    }
    QCOMPARE(diagnostic.stage(), AuthDiagnosticStage::accessParser);
    QCOMPARE(diagnostic.category(), category);
    QCOMPARE(diagnostic.code(), code);
}

void TestAccessResponseParser::sizeLimit()
{
    const QString base = reply(oneCompany);
    const auto padded = [&](qsizetype size) {
        return base + u"<!--"_s + QString(size - base.size() - 7, u'x') + u"-->"_s;
    };
    AuthDiagnostic diagnostic;
    QCOMPARE(companyCodes(AccessResponseParser().parse(padded(2'097'152), diagnostic)), u"A1"_s);

    QVERIFY_THROWS_EXCEPTION(AccessProtocolException,
                             AccessResponseParser().parse(padded(2'097'153), diagnostic));
    QCOMPARE(diagnostic.code(), Code::accessResponseLimit);

    // The limit counts UTF-8 bytes too: fewer characters, more bytes.
    const QString wide = base + u"<!--"_s + QString(1'048'576, u'é') + u"-->"_s;
    QVERIFY_THROWS_EXCEPTION(AccessProtocolException, AccessResponseParser().parse(wide, diagnostic));
    QCOMPARE(diagnostic.code(), Code::accessResponseLimit);
}

QTEST_GUILESS_MAIN(TestAccessResponseParser)
#include "tst_access_response_parser.moc"

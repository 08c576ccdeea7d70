#include "build_config.h"
#include "core/access/auth_failure_kind.h"
#include "core/xml/xml_document.h"
#include "features/auth/data/legacy_access_result_interpreter.h"

#include <QtTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

const QString serviceNs = QString::fromUtf8(build::serviceNamespace);
const QString s1 = u"de000000-0000-4000-8000-000000000001"_s;
const QString s2 = u"de000000-0000-4000-8000-000000000002"_s;
const QString allZero = u"00000000-0000-0000-0000-000000000000"_s;

QString required(const QString &code, const QString &session = s1)
{
    return u"<Empresa>%1</Empresa><Sessao>%2</Sessao><Utilizador>ana</Utilizador><UserID>7</UserID>"_s.arg(
        code, session);
}

QString withUserId(const QString &userId)
{
    return u"<Empresa>A1</Empresa><Sessao>%1</Sessao><Utilizador>ana</Utilizador><UserID>%2</UserID>"_s.arg(
        s1, userId);
}

QString withSession(const QString &session)
{
    return required(u"A1"_s, session);
}

QString record(const QString &content)
{
    return u"<Session>"_s + content + u"</Session>"_s;
}

// A "Message" in the service namespace, declared as the default namespace.
QString message(const QString &records)
{
    return u"<Message xmlns=\"%1\">%2</Message>"_s.arg(serviceNs, records);
}

QString describe(const AccessContext &context)
{
    const auto optional = [](const std::optional<QString> &value) {
        return value.value_or(u"-"_s);
    };
    return QStringList{
        context.companyCode(),        context.sessionId(),         QString::number(context.userId()),
        context.userName(),           context.companyName(),       optional(context.languageCode()),
        optional(context.language()), optional(context.country()), optional(context.level())}
        .join(u'|');
}

AccessResult interpretText(const QString &xml,
                           const LegacyAccessResultInterpreter &interpreter = LegacyAccessResultInterpreter())
{
    const XmlDocument document = parseXmlDocument(xml);
    const auto roots = document.topLevelElements();
    if (roots.size() != 1) {
        throw std::logic_error("the test payload must have exactly one top-level element");
    }
    return interpreter.interpret(*roots.front());
}

} // namespace

class LegacyAccessResultInterpreterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void acceptsPayload_data();
    void acceptsPayload();
    void returnsRefusalForMarker_data();
    void returnsRefusalForMarker();
    void refusesPayload_data();
    void refusesPayload();
    void usesConfiguredServiceNamespace();
    void comparesDeeplyNestedRepetitions_data();
    void comparesDeeplyNestedRepetitions();
};

void LegacyAccessResultInterpreterTest::acceptsPayload_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("expected");

    const QString a1 = u"A1|"_s + s1 + u"|7|ana|A1|-|-|-|-"_s;
    const QString b2 = u"B2|"_s + s2 + u"|7|ana|B2|-|-|-|-"_s;

    QTest::newRow("one company, required fields only")
        << message(record(required(u"A1"_s))) << QStringList{a1};
    QTest::newRow("every field")
        << message(record(required(u"A1"_s) +
                          u"<Descricao>Empresa A</Descricao><Codigo_Lingua>pt-PT</Codigo_Lingua>"
                          u"<Lingua>Português</Lingua><Pais>PT</Pais><Nivel>3</Nivel>"_s))
        << QStringList{u"A1|"_s + s1 + u"|7|ana|Empresa A|pt-PT|Português|PT|3"_s};
    QTest::newRow("several companies in document order")
        << message(record(required(u"B2"_s, s2)) + record(required(u"A1"_s))) << QStringList{b2, a1};
    QTest::newRow("fields in any order")
        << message(record(u"<Nivel>1</Nivel><UserID>7</UserID><Utilizador>ana</Utilizador><Sessao>"_s + s1 +
                          u"</Sessao><Descricao>Empresa A</Descricao><Empresa>A1</Empresa>"_s))
        << QStringList{u"A1|"_s + s1 + u"|7|ana|Empresa A|-|-|-|1"_s};
    QTest::newRow("trimmed values, CDATA and entities")
        << message(record(u"<Empresa>  A1\n</Empresa><Sessao><![CDATA[ "_s + s1 +
                          u" ]]></Sessao><Utilizador> <![CDATA[ana]]> </Utilizador><UserID> 42 </UserID>"
                          u"<Descricao>Empresa &amp; Filhos &lt;Lda&gt;</Descricao><Pais> PT </Pais>"_s))
        << QStringList{u"A1|"_s + s1 + u"|42|ana|Empresa & Filhos <Lda>|-|-|PT|-"_s};
    QTest::newRow("white space, comments and instructions around records and fields")
        << u"<Message xmlns=\"%1\">\n  <!-- companies -->\n  <?trace on?>\n  <Session>\n    <!-- A1 -->\n"
           "    %2\n    <?x y?>\n  </Session>\n  \t\r\n</Message>"_s.arg(serviceNs, required(u"A1"_s))
        << QStringList{a1};
    QTest::newRow("payload without namespace")
        << u"<Message>"_s + record(required(u"A1"_s)) + u"</Message>"_s << QStringList{a1};
    QTest::newRow("service namespace through a prefix")
        << u"<p:Message xmlns:p=\"%1\"><p:Session><p:Empresa>A1</p:Empresa><p:Sessao>%2</p:Sessao>"
           "<p:Utilizador>ana</p:Utilizador><p:UserID>7</p:UserID></p:Session></p:Message>"_s.arg(serviceNs,
                                                                                                  s1)
        << QStringList{a1};
    QTest::newRow("one field bound through another prefix to the service namespace")
        << message(record(u"<q:Empresa xmlns:q=\"%1\">A1</q:Empresa><Sessao>%2</Sessao>"
                          "<Utilizador>ana</Utilizador><UserID>7</UserID>"_s.arg(serviceNs, s1)))
        << QStringList{a1};
    QTest::newRow("empty and blank Session fields")
        << message(record(required(u"A1"_s) + u"<Session/>"_s) +
                   record(required(u"B2"_s, s2) + u"<Session>  </Session>"_s))
        << QStringList{a1, b2};
    QTest::newRow("blank optional fields count as absent")
        << message(record(required(u"A1"_s) +
                          u"<Descricao>  </Descricao><Nivel/><Lingua><![CDATA[ ]]></Lingua>"_s))
        << QStringList{a1};
    QTest::newRow("unrelated elements and attributes are ignored")
        << message(
               record(u"<Extra>x</Extra><o:Other xmlns:o=\"urn:other\"><deep>1</deep></o:Other>"_s +
                      u"<Empresa kind=\"main\">A1</Empresa><Sessao>%1</Sessao><Utilizador>ana</Utilizador>"
                      "<UserID>7</UserID>"_s.arg(s1)))
        << QStringList{a1};
    QTest::newRow("session identifier in upper case kept as sent")
        << message(record(withSession(s1.toUpper())))
        << QStringList{u"A1|"_s + s1.toUpper() + u"|7|ana|A1|-|-|-|-"_s};
    QTest::newRow("mixed-case session identifier")
        << message(record(withSession(u"De000000-0000-4000-8000-00000000000a"_s)))
        << QStringList{u"A1|De000000-0000-4000-8000-00000000000a|7|ana|A1|-|-|-|-"_s};
    QTest::newRow("user id with leading zeros") << message(record(withUserId(u"0007"_s))) << QStringList{a1};
    QTest::newRow("largest 64-bit user id")
        << message(record(withUserId(u"9223372036854775807"_s)))
        << QStringList{u"A1|"_s + s1 + u"|9223372036854775807|ana|A1|-|-|-|-"_s};
    QTest::newRow("exact repetition dropped, first order kept")
        << message(record(required(u"A1"_s)) + record(required(u"B2"_s, s2)) + record(required(u"A1"_s)))
        << QStringList{a1, b2};
    QTest::newRow("repetition with fields in another order")
        << message(record(required(u"A1"_s) + u"<Nivel>1</Nivel>"_s) +
                   record(u"<Nivel>1</Nivel><UserID>7</UserID><Utilizador>ana</Utilizador><Sessao>"_s + s1 +
                          u"</Sessao><Empresa>A1</Empresa>"_s))
        << QStringList{u"A1|"_s + s1 + u"|7|ana|A1|-|-|-|1"_s};
    QTest::newRow("repetition laid out and commented differently")
        << message(record(required(u"A1"_s)) +
                   u"\n<Session>\n  <Empresa>A1</Empresa>\n  <!-- again -->\n  <Sessao>%1</Sessao>\n"
                   "  <Utilizador>ana</Utilizador>\n  <UserID>7</UserID>\n</Session>"_s.arg(s1))
        << QStringList{a1};
    QTest::newRow("repetition written with another prefix")
        << message(record(required(u"A1"_s)) +
                   u"<q:Session xmlns:q=\"%1\"><q:Empresa>A1</q:Empresa><q:Sessao>%2</q:Sessao>"
                   "<q:Utilizador>ana</q:Utilizador><q:UserID>7</q:UserID></q:Session>"_s.arg(serviceNs, s1))
        << QStringList{a1};
    QTest::newRow("repetition with attributes in another order")
        << message(record(required(u"A1"_s) + u"<Extra a=\"1\" b=\"2\"/>"_s) +
                   record(required(u"A1"_s) + u"<Extra b=\"2\" a=\"1\"/>"_s))
        << QStringList{a1};
}

void LegacyAccessResultInterpreterTest::acceptsPayload()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, expected);

    const AccessResult result = interpretText(xml);
    QVERIFY(result.success());
    QCOMPARE(result.failureKind(), std::optional<AuthFailureKind>());
    QStringList described;
    for (const auto &context : result.contexts()) {
        described.append(describe(*context));
    }
    QCOMPARE(described, expected);
}

void LegacyAccessResultInterpreterTest::returnsRefusalForMarker_data()
{
    QTest::addColumn<QString>("xml");

    QTest::newRow("marker alone") << message(record(u"<Session>Nop</Session>"_s));
    QTest::newRow("marker padded, in CDATA") << message(record(u"<Session>\n <![CDATA[Nop]]> </Session>"_s));
    QTest::newRow("marker beside complete fields")
        << message(record(required(u"A1"_s) + u"<Session>Nop</Session>"_s));
    QTest::newRow("marker after a broken record")
        << message(record(withSession(allZero)) + record(u"<Session>Nop</Session>"_s));
    QTest::newRow("marker in a record with stray text") << message(record(u"stray<Session>Nop</Session>"_s));
    QTest::newRow("marker beside a duplicated field")
        << message(record(u"<Empresa>A1</Empresa><Empresa>B2</Empresa><Session>Nop</Session>"_s));
    QTest::newRow("marker in a prefixed payload")
        << u"<p:Message xmlns:p=\"%1\"><p:Session><p:Session>Nop</p:Session></p:Session></p:Message>"_s.arg(
               serviceNs);
    QTest::newRow("marker without namespace")
        << u"<Message><Session><Session>Nop</Session></Session></Message>"_s;
}

void LegacyAccessResultInterpreterTest::returnsRefusalForMarker()
{
    QFETCH(QString, xml);

    const AccessResult result = interpretText(xml);
    QVERIFY(!result.success());
    QVERIFY(result.contexts().isEmpty());
    QCOMPARE(result.failureKind(), std::optional<AuthFailureKind>(AuthFailureKind::credentialsRejected));
}

void LegacyAccessResultInterpreterTest::refusesPayload_data()
{
    QTest::addColumn<QString>("xml");

    const QString a1 = record(required(u"A1"_s));

    // The payload element and its records.
    QTest::newRow("payload element not Message")
        << u"<Mensagem xmlns=\"%1\">%2</Mensagem>"_s.arg(serviceNs, a1);
    QTest::newRow("payload element in another namespace")
        << u"<Message xmlns=\"urn:other/\">%1</Message>"_s.arg(a1);
    QTest::newRow("unqualified payload with fields in the service namespace")
        << u"<Message><Session><Empresa xmlns=\"%1\">A1</Empresa><Sessao>%2</Sessao>"
           "<Utilizador>ana</Utilizador><UserID>7</UserID></Session></Message>"_s.arg(serviceNs, s1);
    QTest::newRow("unqualified payload with records in the service namespace")
        << u"<Message><Session xmlns=\"%1\">%2</Session></Message>"_s.arg(serviceNs, required(u"A1"_s));
    QTest::newRow("qualified payload with unqualified records")
        << u"<p:Message xmlns:p=\"%1\">%2</p:Message>"_s.arg(serviceNs, a1);
    QTest::newRow("no records") << message(QString());
    QTest::newRow("only blanks and a comment") << message(u"\n  <!-- none -->\n"_s);
    QTest::newRow("text between records") << message(a1 + u" x "_s + record(required(u"B2"_s, s2)));
    QTest::newRow("CDATA beside the records") << message(a1 + u"<![CDATA[x]]>"_s);
    QTest::newRow("child element that is not a record") << message(a1 + u"<Record/>"_s);

    // Inside a record.
    QTest::newRow("text inside a record") << message(record(u"stray"_s + required(u"A1"_s)));
    QTest::newRow("CDATA inside a record") << message(record(required(u"A1"_s) + u"<![CDATA[x]]>"_s));
    QTest::newRow("Empresa missing") << message(
        record(u"<Sessao>%1</Sessao><Utilizador>ana</Utilizador><UserID>7</UserID>"_s.arg(s1)));
    QTest::newRow("Sessao missing") << message(
        record(u"<Empresa>A1</Empresa><Utilizador>ana</Utilizador><UserID>7</UserID>"_s));
    QTest::newRow("Utilizador missing")
        << message(record(u"<Empresa>A1</Empresa><Sessao>%1</Sessao><UserID>7</UserID>"_s.arg(s1)));
    QTest::newRow("UserID missing") << message(
        record(u"<Empresa>A1</Empresa><Sessao>%1</Sessao><Utilizador>ana</Utilizador>"_s.arg(s1)));
    QTest::newRow("Empresa blank") << message(record(required(u" \t "_s)));
    QTest::newRow("Utilizador blank") << message(record(
        u"<Empresa>A1</Empresa><Sessao>%1</Sessao><Utilizador> </Utilizador><UserID>7</UserID>"_s.arg(s1)));
    QTest::newRow("field repeated") << message(record(required(u"A1"_s) + u"<Empresa>A1</Empresa>"_s));
    QTest::newRow("optional field repeated")
        << message(record(required(u"A1"_s) + u"<Nivel>1</Nivel><Nivel>1</Nivel>"_s));
    QTest::newRow("field repeated in another namespace")
        << message(record(required(u"A1"_s) + u"<o:Empresa xmlns:o=\"urn:other\">A1</o:Empresa>"_s));
    QTest::newRow("field holding an element")
        << message(record(required(u"A1"_s) + u"<Pais><b>PT</b></Pais>"_s));
    QTest::newRow("required field in another namespace")
        << message(record(u"<o:Empresa xmlns:o=\"urn:other\">A1</o:Empresa><Sessao>%1</Sessao>"
                          "<Utilizador>ana</Utilizador><UserID>7</UserID>"_s.arg(s1)));
    QTest::newRow("optional field in another namespace")
        << message(record(required(u"A1"_s) + u"<o:Descricao xmlns:o=\"urn:other\">X</o:Descricao>"_s));
    QTest::newRow("Session with other text")
        << message(record(required(u"A1"_s) + u"<Session>Yes</Session>"_s));
    QTest::newRow("Session with nop in lower case")
        << message(record(required(u"A1"_s) + u"<Session>nop</Session>"_s));
    QTest::newRow("Session with Nop and more")
        << message(record(required(u"A1"_s) + u"<Session>Nop!</Session>"_s));

    // The user identifier.
    QTest::newRow("user id zero") << message(record(withUserId(u"0"_s)));
    QTest::newRow("user id zeros") << message(record(withUserId(u"000"_s)));
    QTest::newRow("user id negative") << message(record(withUserId(u"-1"_s)));
    QTest::newRow("user id with plus sign") << message(record(withUserId(u"+1"_s)));
    QTest::newRow("user id decimal") << message(record(withUserId(u"1.5"_s)));
    QTest::newRow("user id exponent") << message(record(withUserId(u"1e3"_s)));
    QTest::newRow("user id hexadecimal") << message(record(withUserId(u"0x1F"_s)));
    QTest::newRow("user id with inner space") << message(record(withUserId(u"1 2"_s)));
    QTest::newRow("user id beyond 64 bits") << message(record(withUserId(u"9223372036854775808"_s)));
    QTest::newRow("user id far beyond 64 bits")
        << message(record(withUserId(u"123456789012345678901234567890"_s)));
    QTest::newRow("user id in other digits") << message(record(withUserId(u"\u0661\u0662"_s)));

    // The session identifier.
    QTest::newRow("session all zero") << message(record(withSession(allZero)));
    QTest::newRow("session first group of 9")
        << message(record(withSession(u"de0000000-000-4000-8000-000000000001"_s)));
    QTest::newRow("session last group of 11")
        << message(record(withSession(u"de000000-0000-4000-8000-00000000001"_s)));
    QTest::newRow("session last group of 13")
        << message(record(withSession(u"de000000-0000-4000-8000-0000000000011"_s)));
    QTest::newRow("session without hyphens")
        << message(record(withSession(u"de000000000040008000000000000001"_s)));
    QTest::newRow("session not hexadecimal")
        << message(record(withSession(u"de000000-0000-4000-8000-00000000000g"_s)));
    QTest::newRow("session in braces")
        << message(record(withSession(u"{de000000-0000-4000-8000-000000000001}"_s)));

    // The same company twice, with records that are not exact repetitions.
    QTest::newRow("repetition with another level")
        << message(record(required(u"A1"_s) + u"<Nivel>1</Nivel>"_s) +
                   record(required(u"A1"_s) + u"<Nivel>2</Nivel>"_s));
    QTest::newRow("repetition with another company name")
        << message(record(required(u"A1"_s) + u"<Descricao>A</Descricao>"_s) + record(required(u"A1"_s)));
    QTest::newRow("repetition with another session") << message(a1 + record(required(u"A1"_s, s2)));
    QTest::newRow("repetition with the session in another letter case")
        << message(a1 + record(required(u"A1"_s, s1.toUpper())));
    QTest::newRow("repetition with an extra unrelated element")
        << message(a1 + record(required(u"A1"_s) + u"<Extra/>"_s));
    QTest::newRow("repetition with an extra attribute") << message(
        a1 + record(u"<Empresa tipo=\"x\">A1</Empresa><Sessao>%1</Sessao><Utilizador>ana</Utilizador>"
                    "<UserID>7</UserID>"_s.arg(s1)));
    QTest::newRow("repetition with padded text")
        << message(a1 + record(u"<Empresa> A1 </Empresa><Sessao>%1</Sessao><Utilizador>ana</Utilizador>"
                               "<UserID>7</UserID>"_s.arg(s1)));
    QTest::newRow("later broken record after good ones") << message(a1 + record(withUserId(u"0"_s)));
    QTest::newRow("repetition with an element in another namespace")
        << message(record(required(u"A1"_s) + u"<o:Other xmlns:o=\"urn:a\"/>"_s) +
                   record(required(u"A1"_s) + u"<o:Other xmlns:o=\"urn:b\"/>"_s));
}

void LegacyAccessResultInterpreterTest::refusesPayload()
{
    QFETCH(QString, xml);

    try {
        const AccessResult result = interpretText(xml);
        QFAIL(qPrintable(u"accepted, %1 context(s)"_s.arg(result.contexts().size())));
    } catch (const AccessProtocolException &error) {
        QCOMPARE(error.kind(), AuthFailureKind::contract);
    }
}

void LegacyAccessResultInterpreterTest::usesConfiguredServiceNamespace()
{
    const QString otherNs = u"urn:ventora:test/"_s;
    QVERIFY(otherNs != serviceNs);
    const LegacyAccessResultInterpreter interpreter(otherNs);
    const QString records = record(required(u"A1"_s));

    const auto result =
        interpretText(u"<Message xmlns=\"%1\">%2</Message>"_s.arg(otherNs, records), interpreter);
    QVERIFY(result.success());
    QCOMPARE(result.contexts().size(), 1);

    try {
        interpretText(message(records), interpreter);
        QFAIL("accepted a payload in the build's namespace while configured with another");
    } catch (const AccessProtocolException &error) {
        QCOMPARE(error.kind(), AuthFailureKind::contract);
    }
}

void LegacyAccessResultInterpreterTest::comparesDeeplyNestedRepetitions_data()
{
    QTest::addColumn<QString>("secondInnermostText");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("exact repetition") << QString() << true;
    QTest::newRow("repetition differing at the bottom") << u"x"_s << false;
}

void LegacyAccessResultInterpreterTest::comparesDeeplyNestedRepetitions()
{
    QFETCH(QString, secondInnermostText);
    QFETCH(bool, accepted);

    // The same company twice, each record carrying 27,000 nested empty elements: deeper than
    // any document the reader takes, so the chains are built by hand, as a caller could.
    XmlDocument document = parseXmlDocument(message(record(required(u"A1"_s) + u"<Deep/>"_s).repeated(2)));
    XmlNode &payload = document.children.front();
    int recordNumber = 0;
    for (XmlNode &sessionRecord : payload.children) {
        XmlNode *level = &sessionRecord.children.back();
        for (int depth = 0; depth < 27'000; ++depth) {
            XmlNode child;
            child.localName = u"Deep"_s;
            child.namespaceUri = serviceNs;
            level->children.push_back(std::move(child));
            level = &level->children.back();
        }
        if (++recordNumber == 2 && !secondInnermostText.isEmpty()) {
            XmlNode text;
            text.kind = XmlNode::Kind::text;
            text.text = secondInnermostText;
            level->children.push_back(std::move(text));
        }
    }

    try {
        const AccessResult result = LegacyAccessResultInterpreter().interpret(payload);
        QVERIFY(accepted);
        QCOMPARE(result.contexts().size(), 1);
        QCOMPARE(result.contexts().front()->companyCode(), u"A1"_s);
    } catch (const AccessProtocolException &error) {
        QVERIFY(!accepted);
        QCOMPARE(error.kind(), AuthFailureKind::contract);
    }
}

QTEST_GUILESS_MAIN(LegacyAccessResultInterpreterTest)
#include "tst_legacy_access_result_interpreter.moc"

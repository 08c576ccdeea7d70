/*
 * Checks the store of compiled translation tables that answers lookups by language code. A table
 * is read when its language is first asked for and then kept, including the outcome of a read that
 * failed, while codes outside the known languages are turned away before any read. The catalog
 * takes its reader as a function, so the tests can record or replace the reads.
 */
#include "core/localization/translation_catalog.h"

#include <QTranslator>
#include <QtTest>

using namespace ventora;

namespace {

// The compiled tables, read through a reader that notes every code it is asked to read.
struct RecordingCatalog {
    // The reader holds a pointer to this object and writes into this list, so the object must stay
    // where it was created. The list is declared ahead of the catalog so that it exists before the
    // catalog does.
    QStringList read;
    TranslationCatalog catalog{[this](const QString &code) {
        read.append(code);
        return TranslationCatalog::readCompiled(code);
    }};
};

} // namespace

class TestTranslationCatalog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEachTableWhenFirstAskedFor();
    void answersNoTableOutsideTheLanguages_data();
    void answersNoTableOutsideTheLanguages();
    void readsAnUnreadableTableOnce();
    void findsRowsAndAnswersEmptyForOthers();
};

void TestTranslationCatalog::readsEachTableWhenFirstAskedFor()
{
    RecordingCatalog tables;
    QVERIFY(tables.read.isEmpty());

    const QTranslator *german = tables.catalog.table(u"de");
    QVERIFY(german);
    QCOMPARE(tables.read, QStringList{"de"});
    QCOMPARE(TranslationCatalog::find(*german, u"Total"), QStringLiteral("Gesamt"));

    // Asking again gives the same pointer and adds no read.
    QCOMPARE(tables.catalog.table(u"de"), german);
    QCOMPARE(tables.read, QStringList{"de"});

    const QTranslator *dutch = tables.catalog.table(u"nl");
    QVERIFY(dutch);
    QVERIFY(dutch != german);
    QCOMPARE(tables.read, (QStringList{"de", "nl"}));
    QCOMPARE(TranslationCatalog::find(*dutch, u"Total"), QStringLiteral("Totaal"));
    // The German table is used again after the Dutch one was loaded: a pointer handed out earlier
    // must stay valid.
    QCOMPARE(TranslationCatalog::find(*german, u"Total"), QStringLiteral("Gesamt"));
}

void TestTranslationCatalog::answersNoTableOutsideTheLanguages_data()
{
    QTest::addColumn<QString>("code");

    // Codes are compared exactly, so a near miss such as pt_BR, which is the spelling used in file
    // names, counts as unknown.
    QTest::newRow("unknown") << "xx";
    QTest::newRow("empty") << "";
    QTest::newRow("other case") << "pt-br";
    QTest::newRow("file name spelling") << "pt_BR";
    QTest::newRow("trailing space") << "de ";
}

void TestTranslationCatalog::answersNoTableOutsideTheLanguages()
{
    QFETCH(QString, code);

    RecordingCatalog tables;
    QCOMPARE(tables.catalog.table(code), nullptr);
    // The refusal comes before the reader is called, not from a read that found nothing.
    QVERIFY(tables.read.isEmpty());
}

void TestTranslationCatalog::readsAnUnreadableTableOnce()
{
    int reads = 0;
    TranslationCatalog catalog([&reads](const QString &) {
        ++reads;
        return std::unique_ptr<QTranslator>();
    });

    // The empty answer is remembered too, so two requests cost one read.
    QCOMPARE(catalog.table(u"fr"), nullptr);
    QCOMPARE(catalog.table(u"fr"), nullptr);
    QCOMPARE(reads, 1);
}

void TestTranslationCatalog::findsRowsAndAnswersEmptyForOthers()
{
    TranslationCatalog catalog;
    const QTranslator *english = catalog.table(u"en");
    QVERIFY(english);

    QCOMPARE(TranslationCatalog::find(*english, u"Trocar perfil"), QStringLiteral("Switch profile"));
    // Sources are matched exactly: case, accents and the full stop count.
    QCOMPARE(TranslationCatalog::find(*english, u"Informe a senha."), QStringLiteral("Enter the password."));
    QVERIFY(TranslationCatalog::find(*english, u"Informe a senha").isEmpty());
    QVERIFY(TranslationCatalog::find(*english, u"trocar perfil").isEmpty());
    QVERIFY(TranslationCatalog::find(*english, u"Pagina").isEmpty());
    QVERIFY(TranslationCatalog::find(*english, u"").isEmpty());
}

QTEST_GUILESS_MAIN(TestTranslationCatalog)
#include "tst_translation_catalog.moc"

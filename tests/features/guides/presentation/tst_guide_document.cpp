#include "core/models/guide_detail.h"
#include "core/settings/settings_controller.h"
#include "features/guides/presentation/guide_document.h"
#include "support/guide_detail_fields.h"
#include "support/pdf_text.h"
#include "ui/theme/app_fonts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

void useLanguage(const QString &code)
{
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = code;
    settings.notify();
}

// Consulted in Recivale's producer context "Frota Norte", or in one the service named not.
GuideDocumentContent contentFor(GuideDetail::Fields fields, const QString &contextName = u"Frota Norte"_s)
{
    return {std::make_shared<const GuideDetail>(std::move(fields)), u"Recivale, S.A."_s, u"Produtor"_s,
            contextName, QDateTime(QDate(2026, 12, 30), QTime(9, 5, 7))};
}

// Every label and value of the screen, in pt-PT and in German; and what must not be there.
struct Expected {
    QStringList present;
    QStringList absent;
};

} // namespace

Q_DECLARE_METATYPE(Expected)

class TestGuideDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void pdfHoldsWhatTheScreenShows_data();
    void pdfHoldsWhatTheScreenShows();
    void longDetailFlowsOntoNumberedPages();
    void failedWriteLeavesNoFile();
};

void TestGuideDocument::initTestCase()
{
    installAppFonts();
}

void TestGuideDocument::cleanup()
{
    useLanguage(u"pt-PT"_s);
}

void TestGuideDocument::pdfHoldsWhatTheScreenShows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("complete, pt-PT") << u"pt-PT"_s << true << u"PT-2024-000123"_s
                                     << Expected{
                                            {u"Guia PT-2024-000123"_s,
                                             u"Empresa: Recivale, S.A."_s,
                                             u"Contexto: Produtor · Frota Norte"_s,
                                             u"Impresso em: 30/12/2026 09:05:07"_s,
                                             u"Identificação"_s,
                                             u"Guia: PT-2024-000123"_s,
                                             u"Estado: EM — Emitida"_s,
                                             u"Data do estado: 05/03/2024 08:07:09"_s,
                                             u"Remetente"_s,
                                             u"Estabelecimento: Recivale — Reciclagem do Vale do Sousa"_s,
                                             u"Localidade: Paredes"_s,
                                             u"Destinatário"_s,
                                             u"Estabelecimento: Metalusa"_s,
                                             u"Localidade: Maia"_s,
                                             u"Resíduo"_s,
                                             u"LER: 15 01 01"_s,
                                             u"Descrição: Embalagens de papel e cartão"_s,
                                             u"Operação: R3"_s,
                                             u"Descrição da operação: Reciclagem de papel"_s,
                                             u"Grupo: G1"_s,
                                             u"Descrição do grupo: Embalagens"_s,
                                             u"Quantidade: 1250.500"_s,
                                             u"Transporte"_s,
                                             u"Fim do transporte: 06/03/2024 17:45:00"_s,
                                             u"Datas locais recebidas; fuso não confirmado."_s,
                                             u"Detalhe local, apenas para leitura. Sem consulta à APA."_s,
                                             u"1 / 1"_s},
                                            {u"2 / "_s}};
    QTest::newRow("complete, German")
        << u"de"_s << true << u"PT-2024-000123"_s
        << Expected{{u"Begleitschein PT-2024-000123"_s,
                     u"Unternehmen: Recivale, S.A."_s,
                     u"Kontext: Erzeuger · Frota Norte"_s,
                     u"Gedruckt am: 30/12/2026 09:05:07"_s,
                     u"Identifikation"_s,
                     u"Begleitschein: PT-2024-000123"_s,
                     u"Status: EM — Emitida"_s,
                     u"Statusdatum: 05/03/2024 08:07:09"_s,
                     u"Absender"_s,
                     u"Betriebsstätte: Recivale — Reciclagem do Vale do Sousa"_s,
                     u"Ort: Paredes"_s,
                     u"Empfänger"_s,
                     u"Betriebsstätte: Metalusa"_s,
                     u"Ort: Maia"_s,
                     u"Abfall"_s,
                     u"Abfallschlüssel: 15 01 01"_s,
                     u"Beschreibung: Embalagens de papel e cartão"_s,
                     u"Verfahren: R3"_s,
                     u"Beschreibung des Verfahrens: Reciclagem de papel"_s,
                     u"Gruppe: G1"_s,
                     u"Beschreibung der Gruppe: Embalagens"_s,
                     u"Menge: 1250.500"_s,
                     u"Transportende: 06/03/2024 17:45:00"_s,
                     u"Lokale Datumsangaben wie empfangen, Zeitzone nicht bestätigt."_s,
                     u"Lokale Details, nur lesbar. Ohne Abfrage bei der APA."_s,
                     u"1 / 1"_s},
                    {u"Estado"_s, u"Remetente"_s, u"Quantidade"_s, u"Impresso"_s}};
    QTest::newRow("mandatory fields only, pt-PT")
        << u"pt-PT"_s << false << u"Guia local"_s
        << Expected{{u"Guia local"_s, u"Empresa: Recivale, S.A."_s, u"Contexto: Produtor"_s,
                     u"Impresso em: 30/12/2026 09:05:07"_s, u"Identificação"_s, u"Guia: Guia local"_s,
                     u"Estado: RA — Rascunho"_s, u"Data do estado: 31/12/2023 23:59:58"_s,
                     u"Datas locais recebidas; fuso não confirmado."_s,
                     u"Detalhe local, apenas para leitura. Sem consulta à APA."_s, u"1 / 1"_s},
                    {u"Remetente"_s, u"Destinatário"_s, u"Resíduo"_s, u"Transporte"_s, u"Estabelecimento"_s,
                     u"Localidade"_s, u"LER"_s, u"Quantidade"_s, u"Fim do transporte"_s, u"·"_s}};
    QTest::newRow("mandatory fields only, German")
        << u"de"_s << false << u"Lokaler Begleitschein"_s
        << Expected{{u"Lokaler Begleitschein"_s, u"Unternehmen: Recivale, S.A."_s, u"Kontext: Erzeuger"_s,
                     u"Gedruckt am: 30/12/2026 09:05:07"_s, u"Identifikation"_s,
                     u"Begleitschein: Lokaler Begleitschein"_s, u"Status: RA — Rascunho"_s,
                     u"Statusdatum: 31/12/2023 23:59:58"_s,
                     u"Lokale Datumsangaben wie empfangen, Zeitzone nicht bestätigt."_s,
                     u"Lokale Details, nur lesbar. Ohne Abfrage bei der APA."_s, u"1 / 1"_s},
                    {u"Absender"_s, u"Empfänger"_s, u"Abfall"_s, u"Transport"_s, u"Betriebsstätte"_s,
                     u"Ort:"_s, u"Menge"_s}};
}

void TestGuideDocument::pdfHoldsWhatTheScreenShows()
{
    QFETCH(QString, language);
    QFETCH(bool, complete);
    QFETCH(QString, title);
    QFETCH(Expected, expected);
    useLanguage(language);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"guia.pdf"_s);

    // The guide with only its mandatory fields comes from a context without a name of its own.
    QCOMPARE(writeGuidePdf(path, complete ? contentFor(completeGuideFields())
                                          : contentFor(minimalGuideFields(), u" "_s)),
             std::nullopt);

    const QString text = pdfText(path);
    for (const QString &line : expected.present) {
        QVERIFY2(text.contains(line), qPrintable(u"\"%1\" is not in: %2"_s.arg(line, text)));
    }
    for (const QString &line : expected.absent) {
        QVERIFY2(!text.contains(line), qPrintable(u"\"%1\" is in: %2"_s.arg(line, text)));
    }
    QCOMPARE(pdfInfo(path, u"Title"_s), title);
    QVERIFY(pdfInfo(path, u"Creator"_s).startsWith(u"Ventora"_s));
    // Nothing but the document is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"guia.pdf"_s});
}

void TestGuideDocument::longDetailFlowsOntoNumberedPages()
{
    // Numbered words: a line cut between two pages would show its words on both.
    QStringList words;
    for (int word = 1; word <= 520; ++word) {
        words << u"w%1"_s.arg(word, 3, 10, QLatin1Char('0'));
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(u"longa.pdf"_s);

    QCOMPARE(writeGuidePdf(path, contentFor(completeGuideFields(words.join(u"  "_s)))), std::nullopt);

    QCOMPARE(pdfInfo(path, u"Pages"_s), u"2"_s);
    const QString first = pdfText(path, 1, 1);
    const QString second = pdfText(path, 2, 2);
    QVERIFY2(first.contains(u"1 / 2"_s), qPrintable(first));
    QVERIFY2(second.contains(u"2 / 2"_s), qPrintable(second));
    for (const QString &page : {first, second}) {
        QVERIFY(page.contains(u"Detalhe local, apenas para leitura. Sem consulta à APA."_s));
    }
    // The description goes on to the second page, and so do the sections after it.
    QVERIFY(first.contains(u"w001"_s));
    QVERIFY(second.contains(u"w520"_s));
    QVERIFY(second.contains(u"Fim do transporte: 06/03/2024 17:45:00"_s));
    const QString both = first + u' ' + second;
    for (const QString &word : std::as_const(words)) {
        QVERIFY2(both.count(word) == 1, qPrintable(word));
    }
}

void TestGuideDocument::failedWriteLeavesNoFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"gone/guia.pdf"_s);

    const std::optional<QString> failure = writeGuidePdf(path, contentFor(completeGuideFields()));

    QVERIFY(failure.has_value());
    QVERIFY(!failure->isEmpty());
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestGuideDocument)
#include "tst_guide_document.moc"

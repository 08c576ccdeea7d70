#include "core/models/guide_detail.h"
#include "core/settings/settings_controller.h"
#include "features/guides/domain/guide_ticket.h"
#include "features/settings/data/receipt_printer.h"
#include "support/guide_detail_fields.h"
#include "support/receipt_printer_peer.h"
#include "support/task_wait.h"

#include <QTest>

using namespace ventora;
using namespace ventora::test;
using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<const GuideDetail> guide(GuideDetail::Fields fields)
{
    return std::make_shared<const GuideDetail>(std::move(fields));
}

const QString euroDescription = u"Cartão, ação e 5 € por tonelada"_s;
const QString longDescription =
    u"Misturas de resíduos urbanos e equiparados, incluindo embalagens, provenientes de recolha seletiva municipal"_s;

std::unique_ptr<SettingsController> printerSettings(int paperWidth, const QString &language, quint16 port)
{
    // Never written to: the store is only there because the controller needs one.
    auto settings = std::make_unique<SettingsController>([] { return std::make_unique<PreferenceStore>(); });
    settings->printer = PrinterConnection::network;
    settings->host = u" 127.0.0.1 "_s;
    settings->port = port;
    settings->paperWidth = paperWidth;
    settings->languageCode = language;
    return settings;
}

const QByteArray start("\x1B\x40\x1B\x74\x13\x1B\x61\x01", 8); // initialise, PC858, centre
const QByteArray large("\x1D\x21\x11", 3);
const QByteArray normalLeft("\x1D\x21\x00\x1B\x61\x00", 6);
const QByteArray feedAndCut("\n\n\n\x1D\x56\x00", 6);

} // namespace

using Detail = std::shared_ptr<const GuideDetail>;
Q_DECLARE_METATYPE(Detail)

class TestGuideTicket : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printerReceivesTheTicket_data();
    void printerReceivesTheTicket();
    void failsAsThePrinterTest_data();
    void failsAsThePrinterTest();
    void stalledPrinterTimesOutAsThePrinterTest();
};

void TestGuideTicket::printerReceivesTheTicket_data()
{
    QTest::addColumn<Detail>("detail");
    QTest::addColumn<int>("paperWidth");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("ticket");

    QTest::newRow("80 mm, ç ã €") << guide(completeGuideFields(euroDescription)) << 80 << u"pt-PT"_s
                                  << start + "Guia\n" + large + "PT-2024-000123\n" + normalLeft +
                                         "Estado: EM - Emitida\n"
                                         "Data do estado: 05/03/2024 08:07:09\n"
                                         "LER: 15 01 01\n"
                                         "Descri\x87\xC6o: Cart\xC6o, a\x87\xC6o e 5 \xD5 por tonelada\n"
                                         "Quantidade: 1250.500\n"
                                         "Remetente: Recivale - Reciclagem do Vale do\nSousa\n"
                                         "Destinat\xA0rio: Metalusa\n"
                                         "Fim do transporte: 06/03/2024 17:45:00\n" +
                                         feedAndCut;
    QTest::newRow("58 mm, ç ã €") << guide(completeGuideFields(euroDescription)) << 58 << u"pt-PT"_s
                                  << start + "Guia\n" + large + "PT-2024-000123\n" + normalLeft +
                                         "Estado: EM - Emitida\n"
                                         "Data do estado:\n05/03/2024 08:07:09\n"
                                         "LER: 15 01 01\n"
                                         "Descri\x87\xC6o: Cart\xC6o, a\x87\xC6o e 5 \xD5\n"
                                         "por tonelada\n"
                                         "Quantidade: 1250.500\n"
                                         "Remetente: Recivale - Reciclagem\n"
                                         "do Vale do Sousa\n"
                                         "Destinat\xA0rio: Metalusa\n"
                                         "Fim do transporte:\n06/03/2024 17:45:00\n" +
                                         feedAndCut;
    QTest::newRow("58 mm, description over three lines")
        << guide(completeGuideFields(longDescription)) << 58 << u"pt-PT"_s
        << start + "Guia\n" + large + "PT-2024-000123\n" + normalLeft +
               "Estado: EM - Emitida\n"
               "Data do estado:\n05/03/2024 08:07:09\n"
               "LER: 15 01 01\n"
               "Descri\x87\xC6o: Misturas de res\xA1"
               "duos\n"
               "urbanos e equiparados, incluindo\n"
               "embalagens, provenientes de\n"
               "recolha seletiva municipal\n"
               "Quantidade: 1250.500\n"
               "Remetente: Recivale - Reciclagem\n"
               "do Vale do Sousa\n"
               "Destinat\xA0rio: Metalusa\n"
               "Fim do transporte:\n06/03/2024 17:45:00\n" +
               feedAndCut;
    QTest::newRow("80 mm, description over three lines, German")
        << guide(completeGuideFields(longDescription +
                                     u" e ainda vidro, plástico e metal de origem doméstica"_s))
        << 80 << u"de"_s
        << start + "Begleitschein\n" + large + "PT-2024-000123\n" + normalLeft +
               "Status: EM - Emitida\n"
               "Statusdatum: 05/03/2024 08:07:09\n"
               "Abfallschl\x81ssel: 15 01 01\n"
               "Beschreibung: Misturas de res\xA1"
               "duos urbanos e\n"
               "equiparados, incluindo embalagens, provenientes\n"
               "de recolha seletiva municipal e ainda vidro,\n"
               "pl\xA0stico e metal de origem dom\x82stica\n"
               "Menge: 1250.500\n"
               "Absender: Recivale - Reciclagem do Vale do Sousa\n"
               "Empf\x84nger: Metalusa\n"
               "Transportende: 06/03/2024 17:45:00\n" +
               feedAndCut;
    // A number too long for a large line goes on at the next one, cut where it has no space.
    GuideDetail::Fields longNumber = minimalGuideFields();
    longNumber.officialNumber = u"PT-2024-000000000123"_s;
    QTest::newRow("58 mm, long number")
        << guide(longNumber) << 58 << u"pt-PT"_s
        << start + "Guia\n" + large + "PT-2024-00000000\n0123\n" + normalLeft +
               "Estado: RA - Rascunho\n"
               "Data do estado:\n31/12/2023 23:59:58\n" +
               feedAndCut;
    QTest::newRow("58 mm, mandatory fields only") << guide(minimalGuideFields()) << 58 << u"pt-PT"_s
                                                  << start + "Guia\n" + large + "Guia local\n" + normalLeft +
                                                         "Estado: RA - Rascunho\n"
                                                         "Data do estado:\n31/12/2023 23:59:58\n" +
                                                         feedAndCut;
}

void TestGuideTicket::printerReceivesTheTicket()
{
    QFETCH(Detail, detail);
    QFETCH(int, paperWidth);
    QFETCH(QString, language);
    QFETCH(QByteArray, ticket);
    ReceiptPrinterPeer printer;
    const auto settings = printerSettings(paperWidth, language, printer.serverPort());

    wait(printGuideTicket(*settings, *detail));

    QTRY_VERIFY(printer.ended());
    QCOMPARE(printer.received(), ticket);
    QCOMPARE(printer.connectionCount(), 1);
}

void TestGuideTicket::failsAsThePrinterTest_data()
{
    QTest::addColumn<PrinterConnection>("connection");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<PrinterError::Kind>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("unreachable") << PrinterConnection::network << u"127.0.0.1"_s << false
                                 << PrinterError::Kind::connection << u"Connection refused"_s;
    QTest::newRow("bluetooth") << PrinterConnection::bluetooth << u"127.0.0.1"_s << true
                               << PrinterError::Kind::state << u"Selecione uma impressora Bluetooth."_s;
    QTest::newRow("system") << PrinterConnection::system << u"127.0.0.1"_s << true
                            << PrinterError::Kind::unsupported
                            << u"Selecione Rede ou Bluetooth para imprimir nesta plataforma."_s;
    QTest::newRow("no address") << PrinterConnection::network << u"  "_s << true << PrinterError::Kind::state
                                << u"Indique o endereço da impressora."_s;
}

void TestGuideTicket::failsAsThePrinterTest()
{
    QFETCH(PrinterConnection, connection);
    QFETCH(QString, host);
    QFETCH(bool, listening);
    QFETCH(PrinterError::Kind, kind);
    QFETCH(QString, message);
    auto printer = std::make_unique<ReceiptPrinterPeer>();
    const auto settings = printerSettings(80, u"pt-PT"_s, printer->serverPort());
    settings->printer = connection;
    settings->host = host;
    if (!listening) {
        printer.reset();
    }

    try {
        wait(printGuideTicket(*settings, GuideDetail(completeGuideFields(euroDescription))));
        QFAIL("the ticket was reported as sent");
    } catch (const PrinterError &error) {
        QCOMPARE(error.kind(), kind);
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    if (printer) {
        QCOMPARE(printer->connectionCount(), 0);
    }
}

void TestGuideTicket::stalledPrinterTimesOutAsThePrinterTest()
{
    ReceiptPrinterPeer printer(ReceiptPrinterPeer::Mode::neverReads);
    const auto settings = printerSettings(80, u"pt-PT"_s, printer.serverPort());
    // Far more than a stalled printer's window and the kernel's buffers take.
    const GuideDetail detail(completeGuideFields(QString(4'000'000, u'x')));

    try {
        wait(printGuideTicket(*settings, detail, std::chrono::milliseconds(300)));
        QFAIL("a ticket the printer never read was reported as sent");
    } catch (const PrinterError &error) {
        QCOMPARE(error.kind(), PrinterError::Kind::timeout);
        QCOMPARE(QString::fromUtf8(error.what()),
                 u"A impressora não recebeu o talão no tempo previsto."_s);
    }
    QCOMPARE(printer.connectionCount(), 1);
}

QTEST_GUILESS_MAIN(TestGuideTicket)
#include "tst_guide_ticket.moc"

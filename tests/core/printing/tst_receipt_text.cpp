#include "core/printing/receipt_text.h"

#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

class TestReceiptText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodesInCodePage858_data();
    void encodesInCodePage858();
    void wrapsAtWordsWithinTheColumns_data();
    void wrapsAtWordsWithinTheColumns();
    void columnsFollowThePaper();
};

void TestReceiptText::encodesInCodePage858_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII as it is") << u"LER 15 01 01, R3."_s << QByteArray("LER 15 01 01, R3.");
    QTest::newRow("Portuguese letters") << u"çãõáéíóúâêôàÇÃÕÁÉÍÓÚÂÊÔÀ"_s
                                        << QByteArray("\x87\xC6\xE4\xA0\x82\xA1\xA2\xA3\x83\x88\x93\x85"
                                                      "\x80\xC7\xE5\xB5\x90\xD6\xE0\xE9\xB6\xD2\xE2\xB7");
    QTest::newRow("euro, pound, degree") << u"5 € · 3 £ · 20 °C"_s
                                         << QByteArray("5 \xD5 \xFA 3 \x9C \xFA 20 \xF8"
                                                       "C");
    QTest::newRow("German and Basque letters") << u"Empfänger Größe ñ"_s
                                               << QByteArray("Empf\x84nger Gr\x94\xE1"
                                                             "e \xA4");
    QTest::newRow("accent written apart") << u"ac\u0327a\u0303o"_s << QByteArray("a\x87\xC6o");
    QTest::newRow("typographic punctuation")
        << u"EM — Emitida – “sim” ‘não’…"_s << QByteArray("EM - Emitida - \"sim\" 'n\xC6o'...");
    QTest::newRow("not in the code page") << u"Łódź ŝ 漢"_s
                                          << QByteArray("?\xA2"
                                                        "d? ? ?");
    QTest::newRow("outside the basic plane, one mark") << u"a😀b"_s << QByteArray("a?b");
    QTest::newRow("line breaks and tabs as spaces") << u"a\nb\r\tc"_s << QByteArray("a b  c");
    // A description must never reach the printer as one of its commands.
    QTest::newRow("control characters") << u"\u001B@x\u001D\u0056\u0000\u007F"_s << QByteArray("?@x?V??");
    QTest::newRow("no-break space") << u"1\u00A0250"_s
                                    << QByteArray("1\xFF"
                                                  "250");
}

void TestReceiptText::encodesInCodePage858()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ReceiptText::encode(text), bytes);
}

void TestReceiptText::wrapsAtWordsWithinTheColumns_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<QByteArray>>("lines");

    QTest::newRow("fits") << QByteArray("Quantidade: 1250.500") << 32
                          << QList<QByteArray>{"Quantidade: 1250.500"};
    QTest::newRow("exactly the columns") << QByteArray("0123456789 0123456789 0123456789") << 32
                                         << QList<QByteArray>{"0123456789 0123456789 0123456789"};
    QTest::newRow("one column over breaks before the last word")
        << QByteArray("0123456789 0123456789 01234567890") << 32
        << QList<QByteArray>{"0123456789 0123456789", "01234567890"};
    QTest::newRow("a word that fits is never cut")
        << QByteArray("Descricao: Misturas de residuos urbanos e equiparados") << 16
        << QList<QByteArray>{"Descricao:", "Misturas de", "residuos urbanos", "e equiparados"};
    QTest::newRow("a word longer than a line is cut")
        << QByteArray("Ref: ABCDEFGHIJKLMNOPQRST fim") << 8
        << QList<QByteArray>{"Ref:", "ABCDEFGH", "IJKLMNOP", "QRST fim"};
    QTest::newRow("runs of spaces collapse") << QByteArray("  a   b  ") << 32 << QList<QByteArray>{"a b"};
    QTest::newRow("empty") << QByteArray() << 32 << QList<QByteArray>{};
}

void TestReceiptText::wrapsAtWordsWithinTheColumns()
{
    QFETCH(QByteArray, line);
    QFETCH(int, columns);
    QFETCH(QList<QByteArray>, lines);
    QCOMPARE(ReceiptText::wrap(line, columns), lines);
}

void TestReceiptText::columnsFollowThePaper()
{
    QCOMPARE(ReceiptText::columns(58), 32);
    QCOMPARE(ReceiptText::columns(80), 48);
}

QTEST_APPLESS_MAIN(TestReceiptText)
#include "tst_receipt_text.moc"

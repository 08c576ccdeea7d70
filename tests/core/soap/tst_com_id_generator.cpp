/*
 * Checks how correlation identifiers are made and how identifier text is recognised. The generator
 * is driven first by scripted bytes, where the exact text is known, and then by its default
 * source, where only the form and the spread can be checked. Two table-driven tests then pin the
 * difference between the recognisers: isVersion4CorrelationId() insists on the version and variant
 * digits, while isIdentifierText() takes other versions but refuses the all-zero identifier.
 */
#include "core/soap/identifier_text.h"
#include "core/soap/secure_com_id_generator.h"

#include <QSet>
#include <QtTest>
#include <array>
#include <vector>

using namespace ventora;

namespace {

// A source that repeats the given bytes and counts how many were drawn.
struct ScriptedBytes {
    // Must not be empty, because source() takes the draw count modulo its size.
    std::vector<quint8> bytes;
    // Shared between this object and the closures made from it, so a test can read the count after
    // the generator has taken its own copy of the source.
    std::shared_ptr<int> drawn = std::make_shared<int>(0);

    SecureComIdGenerator::ByteSource source() const
    {
        // The closure owns a copy of the bytes and may outlive this object. The modulo starts the
        // list again when it runs out: the single byte 0x00 serves all 16 draws of an identifier.
        return [bytes = bytes, drawn = drawn] {
            return bytes.at(static_cast<std::size_t>((*drawn)++) % bytes.size());
        };
    }
};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data", so the two
// names of a pair must change together.
class TestComIdGenerator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void laysOutBytes_data();
    void laysOutBytes();
    void drawsVersion4IdentifiersFromTheSystemSource();
    void checksVersion4CorrelationIds_data();
    void checksVersion4CorrelationIds();
    void checksIdentifierText_data();
    void checksIdentifierText();
};

void TestComIdGenerator::laysOutBytes_data()
{
    QTest::addColumn<std::vector<quint8>>("bytes");
    QTest::addColumn<QString>("expected");

    // Zero input shows the forced bits alone: byte 6 becomes 0x40 and byte 8 becomes 0x80, and the
    // rest stays zero.
    QTest::newRow("all zero") << std::vector<quint8>{0x00}
                              << QStringLiteral("00000000-0000-4000-8000-000000000000");
    // The opposite case shows which bits are cleared: byte 6 goes from 0xFF to 0x4F and byte 8
    // from 0xFF to 0xBF.
    QTest::newRow("all ones") << std::vector<quint8>{0xFF}
                              << QStringLiteral("ffffffff-ffff-4fff-bfff-ffffffffffff");
    // Distinct bytes prove the order. Byte 6 turns from 0x06 into 0x46 and byte 8 from 0x08 into
    // 0x88; the others appear in the order drawn.
    QTest::newRow("counting") << std::vector<quint8>{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                                     0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}
                              << QStringLiteral("00010203-0405-4607-8809-0a0b0c0d0e0f");
    // Here both fixed bytes lose high bits: 0xDE keeps its low half and becomes 0x4E, and 0x7F
    // keeps its low six bits and becomes 0xBF.
    QTest::newRow("mixed") << std::vector<quint8>{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0,
                                                  0x7F, 0x11, 0xC3, 0x5D, 0xE8, 0x20, 0xA1, 0x6B}
                           << QStringLiteral("12345678-9abc-4ef0-bf11-c35de820a16b");
}

void TestComIdGenerator::laysOutBytes()
{
    QFETCH(std::vector<quint8>, bytes);
    QFETCH(QString, expected);

    const ScriptedBytes scripted{bytes};
    const SecureComIdGenerator generator(scripted.source());
    QCOMPARE(generator.next(), expected);
    // One draw for each of the 16 bytes, including the two that are partly overwritten. The count
    // is read after next() because drawing happens there.
    QCOMPARE(*scripted.drawn, 16);
    QVERIFY(isVersion4CorrelationId(expected));
}

void TestComIdGenerator::drawsVersion4IdentifiersFromTheSystemSource()
{
    const SecureComIdGenerator generator;
    // Lower case only, unlike isVersion4CorrelationId(), which also takes upper case. This pins
    // what the generator writes, not merely what is accepted.
    const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));

    QSet<QString> seen;
    QSet<QChar> variants;
    // If the four variant digits are equally likely, the chance that a given one is missing after
    // 2000 draws is 0.75 to the power of 2000, about 1 in 10^250, so the last check does not fail
    // by chance.
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        const QString id = generator.next();
        QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
        QVERIFY2(isVersion4CorrelationId(id), qPrintable(id));
        seen.insert(id);
        // Index 19 is the first digit of the fourth group: 8 + 4 + 4 digits and three hyphens come
        // before it. The form check above has already ended the test if the text were shorter.
        variants.insert(id.at(19));
    }
    // A set drops duplicates, so a single repeated identifier would make it smaller than the
    // number of draws.
    QCOMPARE(seen.size(), draws);
    // The variant digit keeps two random bits: over this many draws all four must show up.
    QCOMPARE(variants.size(), 4);
}

void TestComIdGenerator::checksVersion4CorrelationIds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("lower case") << QStringLiteral("0b7e5c9a-3d21-4f60-a8c4-5e9d2b1f7a30") << true;
    QTest::newRow("upper case") << QStringLiteral("0B7E5C9A-3D21-4F60-B8C4-5E9D2B1F7A30") << true;
    // The accepted variant digits are 8, 9, a and b in either case; 7 and c, the neighbours on
    // both sides, are refused below.
    QTest::newRow("variant 8") << QStringLiteral("0b7e5c9a-3d21-4f60-88c4-5e9d2b1f7a30") << true;
    QTest::newRow("variant 9") << QStringLiteral("0b7e5c9a-3d21-4f60-98c4-5e9d2b1f7a30") << true;
    QTest::newRow("variant A") << QStringLiteral("0b7e5c9a-3d21-4f60-A8c4-5e9d2b1f7a30") << true;
    QTest::newRow("variant 7") << QStringLiteral("0b7e5c9a-3d21-4f60-78c4-5e9d2b1f7a30") << false;
    QTest::newRow("variant c") << QStringLiteral("0b7e5c9a-3d21-4f60-c8c4-5e9d2b1f7a30") << false;
    QTest::newRow("version 1") << QStringLiteral("0b7e5c9a-3d21-1f60-a8c4-5e9d2b1f7a30") << false;
    QTest::newRow("version 5") << QStringLiteral("0b7e5c9a-3d21-5f60-a8c4-5e9d2b1f7a30") << false;
    QTest::newRow("all zero") << QStringLiteral("00000000-0000-0000-0000-000000000000") << false;
    QTest::newRow("validation placeholder") << QStringLiteral("validation") << false;
    // In a regular expression, "$" also matches before a final line feed, so a check written that
    // way would let this row through.
    QTest::newRow("trailing line feed") << QStringLiteral("0b7e5c9a-3d21-4f60-a8c4-5e9d2b1f7a30\n") << false;
    QTest::newRow("surrounding spaces") << QStringLiteral(" 0b7e5c9a-3d21-4f60-a8c4-5e9d2b1f7a30 ") << false;
    QTest::newRow("braces") << QStringLiteral("{0b7e5c9a-3d21-4f60-a8c4-5e9d2b1f7a30}") << false;
    QTest::newRow("no hyphens") << QStringLiteral("0b7e5c9a3d214f60a8c45e9d2b1f7a30") << false;
    // Still 36 characters with four hyphens, but in groups of 7 and 5, so a check of length and
    // hyphen count alone would not notice.
    QTest::newRow("misplaced hyphen") << QStringLiteral("0b7e5c9-a3d21-4f60-a8c4-5e9d2b1f7a30") << false;
    QTest::newRow("non-hex digit") << QStringLiteral("0b7e5c9a-3d21-4f60-a8c4-5e9d2b1f7a3g") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("variant 8 (form)") << QStringLiteral("0f1e2d3c-4b5a-4978-8a9b-acbdcedf0011") << true;
    QTest::newRow("variant 9 (form)") << QStringLiteral("0f1e2d3c-4b5a-4978-9a9b-acbdcedf0011") << true;
    QTest::newRow("variant a") << QStringLiteral("0f1e2d3c-4b5a-4978-aa9b-acbdcedf0011") << true;
    QTest::newRow("variant B") << QStringLiteral("0F1E2D3C-4B5A-4978-BA9B-ACBDCEDF0011") << true;
    QTest::newRow("variant c (form)") << QStringLiteral("0f1e2d3c-4b5a-4978-ca9b-acbdcedf0011") << false;
    QTest::newRow("variant 7 (form)") << QStringLiteral("0f1e2d3c-4b5a-4978-7a9b-acbdcedf0011") << false;
    QTest::newRow("version 1 (form)") << QStringLiteral("0f1e2d3c-4b5a-1978-8a9b-acbdcedf0011") << false;
    // The version and variant digits are right; only the 13th digit in the last group makes this
    // invalid.
    QTest::newRow("version 4 but a group too long")
        << QStringLiteral("0f1e2d3c-4b5a-4978-8a9b-acbdcedf00110") << false;
}

void TestComIdGenerator::checksVersion4CorrelationIds()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isVersion4CorrelationId(text), valid);
}

void TestComIdGenerator::checksIdentifierText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    // Version 1, which isVersion4CorrelationId() refuses.
    QTest::newRow("any version") << QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301") << true;
    QTest::newRow("mixed case") << QStringLiteral("3F2504e0-4f89-11D3-9a0c-0305E82C3301") << true;
    QTest::newRow("all zero") << QStringLiteral("00000000-0000-0000-0000-000000000000") << false;
    // One digit other than zero is enough, so the refusal above concerns the all-zero value and
    // not identifiers that start with zeros.
    QTest::newRow("all zero but one") << QStringLiteral("00000000-0000-0000-0000-000000000001") << true;
    QTest::newRow("surrounding spaces") << QStringLiteral(" 3f2504e0-4f89-11d3-9a0c-0305e82c3301") << false;
    QTest::newRow("one digit short") << QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c330") << false;
    // U+FF11 is a decimal digit to Unicode, so QChar::isDigit() would accept it. The length is
    // right at 36, which leaves the non-ASCII character as the only fault.
    QTest::newRow("full-width digit") << QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c330\uFF11") << false;
    QTest::newRow("lower case") << QStringLiteral("0f1e2d3c-4b5a-6978-8a9b-acbdcedf0011") << true;
    QTest::newRow("upper case") << QStringLiteral("0F1E2D3C-4B5A-6978-8A9B-ACBDCEDF0011") << true;
    QTest::newRow("mixed case (form)") << QStringLiteral("0f1E2d3C-4b5A-6978-8a9B-aCbDcEdF0011") << true;
    QTest::newRow("only the last digit set")
        << QStringLiteral("00000000-0000-0000-0000-000000000001") << true;
    QTest::newRow("all zero (form)") << QStringLiteral("00000000-0000-0000-0000-000000000000") << false;
    QTest::newRow("empty") << QString() << false;
    // The digits total 32 and the length stays 36; the first hyphen has merely moved, giving
    // groups of 9 and 3.
    QTest::newRow("first group of 9") << QStringLiteral("0f1e2d3c4-b5a-6978-8a9b-acbdcedf0011") << false;
    QTest::newRow("last group of 11") << QStringLiteral("0f1e2d3c-4b5a-6978-8a9b-acbdcedf001") << false;
    QTest::newRow("last group of 13") << QStringLiteral("0f1e2d3c-4b5a-6978-8a9b-acbdcedf00112") << false;
    QTest::newRow("groups 4-4 swapped to 5-3")
        << QStringLiteral("0f1e2d3c-4b5a6-978-8a9b-acbdcedf0011") << false;
    QTest::newRow("without hyphens") << QStringLiteral("0f1e2d3c4b5a69788a9bacbdcedf0011") << false;
    QTest::newRow("not hexadecimal") << QStringLiteral("0f1e2d3c-4b5a-6978-8a9b-acbdcedf001g") << false;
    QTest::newRow("braces") << QStringLiteral("{0f1e2d3c-4b5a-6978-8a9b-acbdcedf0011}") << false;
    QTest::newRow("leading space") << QStringLiteral(" 0f1e2d3c-4b5a-6978-8a9b-acbdcedf0011") << false;
    QTest::newRow("trailing newline") << QStringLiteral("0f1e2d3c-4b5a-6978-8a9b-acbdcedf0011\n") << false;
    QTest::newRow("full-width digit (form)")
        << QStringLiteral("0f1e2d3c-4b5a-6978-8a9b-acbdcedf001\uff11") << false;
    QTest::newRow("underscores for hyphens")
        << QStringLiteral("0f1e2d3c_4b5a_6978_8a9b_acbdcedf0011") << false;
}

void TestComIdGenerator::checksIdentifierText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isIdentifierText(text), valid);
}

// Runs with a QCoreApplication, without a GUI. The .moc include that follows is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestComIdGenerator)
#include "tst_com_id_generator.moc"

// The embedded icon font is marked with a vendor of its own, so that the face drawn is
// the embedded one even where the system has Material Icons files of its own.

#include "ui/theme/app_fonts.h"
#include "ui/theme/font_vendor.h"

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <QResource>
#include <QTest>
#include <QtEndian>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

// Reads through uncompressedData() so the caller gets plain font bytes even if the resource is
// stored compressed. A missing resource gives an empty array.
QByteArray iconFontFile()
{
    return QResource(u":/ventora/fonts/MaterialIcons-Regular.ttf"_s).uncompressedData();
}

// `font` with the 32-bit word at `at` replaced.
QByteArray withWord(QByteArray font, qsizetype at, quint32 value)
{
    // `font` was passed by value, so data() detaches it and the caller's array stays as it was.
    // The four bytes from `at` must lie within the array.
    qToBigEndian(value, font.data() + at);
    return font;
}

// The record of the table `tag` in the table directory of `font`.
qsizetype recordOf(const QByteArray &font, QByteArrayView tag)
{
    // The table count is at byte 4 and the 16-byte records start at byte 12, so record 2 is at 12
    // + 2 * 16 = 44.
    const quint16 count = qFromBigEndian<quint16>(font.constData() + 4);
    for (qsizetype index = 0; index < count; ++index) {
        if (QByteArrayView(font.constData() + 12 + index * 16, 4) == tag) {
            return 12 + index * 16;
        }
    }
    return -1;
}

// Where the table `tag` of `font` starts and how long it is.
std::pair<qsizetype, qsizetype> tableOf(const QByteArray &font, QByteArrayView tag)
{
    // A record holds tag, checksum, offset and length, four bytes each. The tag must be present,
    // as the -1 of recordOf() is not handled here.
    const char *record = font.constData() + recordOf(font, tag);
    return {qFromBigEndian<quint32>(record + 8), qFromBigEndian<quint32>(record + 12)};
}

} // namespace

class TestFontVendor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void marksOnlyTheVendor();
    void refusesWhatItCannotMark_data();
    void refusesWhatItCannotMark();
    void theIconsComeFromTheEmbeddedFace();
};

void TestFontVendor::marksOnlyTheVendor()
{
    const QByteArray font = iconFontFile();
    // Stops the test on an empty resource before the reads at fixed offsets below.
    QVERIFY(font.size() > 1000);
    const QByteArray marked = withFontVendor(font, "VNTR");
    QCOMPARE(marked.size(), font.size());
    const auto [offset, length] = tableOf(marked, "OS/2");
    QVERIFY(offset > 0);
    QCOMPARE(QByteArrayView(marked).sliced(offset + 58, 4), QByteArrayView("VNTR"));
    // Only the vendor and the OS/2 table's checksum differ, and the checksum is right.
    qsizetype differing = 0;
    for (qsizetype at = 0; at < font.size(); ++at) {
        const bool vendor = at >= offset + 58 && at < offset + 62;
        const bool checksum = at >= recordOf(font, "OS/2") + 4 && at < recordOf(font, "OS/2") + 8;
        if (font[at] != marked[at]) {
            ++differing;
            QVERIFY2(vendor || checksum, qPrintable(u"byte %1 changed"_s.arg(at)));
        }
    }
    QVERIFY(differing > 0);
    quint32 sum = 0;
    // Sums the table as big-endian words, wrapping at 32 bits. A length that is no multiple of
    // four takes in the padding bytes after the table; zeros are added only where the file itself
    // ends.
    for (qsizetype at = 0; at < length; at += 4) {
        QByteArray word = marked.mid(offset + at, 4);
        word.append(4 - word.size(), '\0');
        sum += qFromBigEndian<quint32>(word.constData());
    }
    QCOMPARE(qFromBigEndian<quint32>(marked.constData() + recordOf(marked, "OS/2") + 4), sum);
    const QRawFont raw(marked, 24);
    QVERIFY(raw.isValid());
    QVERIFY(raw.supportsCharacter(char32_t(icons::pendingActions)));
}

void TestFontVendor::refusesWhatItCannotMark_data()
{
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<QByteArray>("vendor");

    const QByteArray font = iconFontFile();
    const qsizetype os2 = recordOf(font, "OS/2");
    QTest::newRow("empty") << QByteArray() << QByteArray("VNTR");
    QTest::newRow("not a font") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>")
                                << QByteArray("VNTR");
    QTest::newRow("a WOFF2 header") << QByteArray("wOF2").append(60, '\0') << QByteArray("VNTR");
    // Ends after the record's tag and checksum, so its offset and length are missing.
    QTest::newRow("directory cut short") << font.first(os2 + 8) << QByteArray("VNTR");
    QTest::newRow("OS/2 table past the end")
        << withWord(font, os2 + 8, quint32(font.size())) << QByteArray("VNTR");
    QTest::newRow("OS/2 table longer than the file")
        << withWord(font, os2 + 12, quint32(font.size())) << QByteArray("VNTR");
    // The vendor takes bytes 58 to 61, so a table needs at least 62 bytes and 60 would cut it in
    // half.
    QTest::newRow("OS/2 table too short for a vendor") << withWord(font, os2 + 12, 60) << QByteArray("VNTR");
    // The new tag has the same length, so every other byte keeps its place and only the lookup
    // fails.
    QTest::newRow("no OS/2 table") << QByteArray(font).replace(os2, 4, "OS/3") << QByteArray("VNTR");
    QTest::newRow("vendor of three characters") << font << QByteArray("VNT");
}

void TestFontVendor::refusesWhatItCannotMark()
{
    QFETCH(QByteArray, font);
    QFETCH(QByteArray, vendor);
    // An empty result is how withFontVendor() reports a refusal.
    QVERIFY(withFontVendor(font, vendor).isEmpty());
}

void TestFontVendor::theIconsComeFromTheEmbeddedFace()
{
    installAppFonts();
    const QFont font = iconFont(24);
    // QFontInfo describes the face that was matched, while QFont would only repeat the family
    // asked for.
    QCOMPARE(QFontInfo(font).family(), u"Material Icons [VNTR]"_s);
    const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
    // sliced() below requires bytes 58 to 61 to exist.
    QVERIFY(os2.size() >= 62);
    QCOMPARE(QByteArrayView(os2).sliced(58, 4), QByteArrayView("VNTR"));
}

QTEST_MAIN(TestFontVendor)
#include "tst_font_vendor.moc"

// The style sheet's images (the combo box arrow, the check mark) are glyphs of the icon
// font drawn by the glyph icon engine: nothing is written to disk for them.

#include "ui/theme/app_fonts.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <cstdlib>

using namespace ventora;

namespace {

constexpr char32_t checkGlyph = 0xE5CA;

// The image the style sheet gives the check mark of a ticked box.
QString checkMarkImage(const QString &styleSheet)
{
    // [^}]* keeps the search inside the one rule block, so an image belonging to a later rule is
    // never picked up. Group 1 is the text between the parentheses of url(...). Without a match
    // the result is an empty string, which the comparison with the expected URL then reports.
    static const QRegularExpression rule(
        QStringLiteral(R"(QCheckBox::indicator:checked \{[^}]*image: url\(([^)]*)\))"));
    return rule.match(styleSheet).captured(1);
}

// Sum of the channel differences, from 0 for equal colours to 765 for black against white. Alpha
// plays no part.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Pixels of `area` nearer to `ink` than to `fill`.
int inkedPixels(const QImage &image, const QRect &area, const QColor &ink, const QColor &fill)
{
    int count = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=. The
    // area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The comparison is strict, so a pixel equally far from both colours counts as fill.
            if (distance(pixel, ink) < distance(pixel, fill)) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

class TestGlyphImages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void styleSheetCheckMarkIsTheGlyph_data();
    void styleSheetCheckMarkIsTheGlyph();
    void tickedBoxShowsTheMark_data();
    void tickedBoxShowsTheMark();
    void otherNamesAreNoGlyph_data();
    void otherNamesAreNoGlyph();
};

void TestGlyphImages::initTestCase()
{
    // Runs once before the first test: the glyphs are drawn from an icon font, which has to be
    // registered by then.
    installAppFonts();
}

void TestGlyphImages::styleSheetCheckMarkIsTheGlyph_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestGlyphImages::styleSheetCheckMarkIsTheGlyph()
{
    QFETCH(bool, dark);
    const AppTheme &theme = dark ? AppTheme::dark() : AppTheme::light();

    const QString image = checkMarkImage(theme.styleSheet());
    QCOMPARE(image, glyphImageUrl(checkGlyph, theme.scheme().onPrimary));
    // The URL names neither a file on disk nor an embedded resource, yet the icon built from it
    // below must still draw.
    QVERIFY(!QFile::exists(image));
    const QIcon icon(image);
    QVERIFY(!icon.isNull());
    // At scale 2 the 24x24 request means 48x48 device pixels, so the second round shows that the
    // glyph is drawn for the scale and matches the directly built icon there too.
    for (const qreal scale : {1.0, 2.0}) {
        const QImage drawn = icon.pixmap(QSize(24, 24), scale).toImage();
        QCOMPARE(drawn,
                 materialIcon(checkGlyph, theme.scheme().onPrimary).pixmap(QSize(24, 24), scale).toImage());
    }
}

void TestGlyphImages::tickedBoxShowsTheMark_data()
{
    styleSheetCheckMarkIsTheGlyph_data();
}

void TestGlyphImages::tickedBoxShowsTheMark()
{
    QFETCH(bool, dark);
    const AppTheme &theme = dark ? AppTheme::dark() : AppTheme::light();
    qApp->setStyleSheet(theme.styleSheet());
    QCheckBox box(QStringLiteral("Lembrar utilizador"));
    box.setChecked(true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QStyleOptionButton option;
    // Only the geometry of the indicator is wanted, so the general widget state is enough and the
    // tick need not be copied into the option.
    option.initFrom(&box);
    const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    const QImage drawn = box.grab().toImage();
    // The style sheet belongs to the whole application. It is cleared once the picture is taken,
    // so that it does not reach later tests.
    qApp->setStyleSheet(QString());
    // Inside the border, the mark stands out in onPrimary from the primary fill.
    const int mark = inkedPixels(drawn, indicator.adjusted(3, 3, -3, -3), theme.scheme().onPrimary,
                                 theme.scheme().primary);
    QVERIFY2(mark > 4, qPrintable(QString::number(mark)));
}

void TestGlyphImages::otherNamesAreNoGlyph_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no colour") << ":/ventora/glyphs/e5ca.glyph";
    QTest::newRow("not hexadecimal") << ":/ventora/glyphs/e5cz-ffffffff.glyph";
    QTest::newRow("empty code point") << ":/ventora/glyphs/-ffffffff.glyph";
    QTest::newRow("elsewhere") << ":/elsewhere/e5ca-ffffffff.glyph";
}

void TestGlyphImages::otherNamesAreNoGlyph()
{
    QFETCH(QString, name);
    // The drawn pixmap is checked rather than the icon, since a QIcon made from a name that cannot
    // be loaded need not be null itself.
    QVERIFY(QIcon(name).pixmap(QSize(24, 24)).isNull());
}

QTEST_MAIN(TestGlyphImages)
#include "tst_glyph_images.moc"

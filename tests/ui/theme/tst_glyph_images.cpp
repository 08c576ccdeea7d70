// The glyph icons are drawn when painted, in the colours of the palette in force then.

#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QTest>
#include <cstdlib>

using namespace ventora;

namespace {

constexpr char32_t checkGlyph = 0xE5CA;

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
    void iconTakesThePaletteItIsPaintedIn_data();
    void iconTakesThePaletteItIsPaintedIn();
    void tickedBoxShowsTheMark_data();
    void tickedBoxShowsTheMark();
};

void TestGlyphImages::initTestCase()
{
    // Runs once before the first test: the glyphs are drawn from an icon font, which has to be
    // registered by then.
    installAppFonts();
}

void TestGlyphImages::iconTakesThePaletteItIsPaintedIn_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("disabled");
    for (const bool dark : {false, true}) {
        for (const bool disabled : {false, true}) {
            QTest::addRow("%s, %s", dark ? "dark" : "light", disabled ? "disabled" : "enabled")
                << dark << disabled;
        }
    }
}

void TestGlyphImages::iconTakesThePaletteItIsPaintedIn()
{
    QFETCH(bool, dark);
    QFETCH(bool, disabled);
    // One icon, made once, painted under either theme's palette.
    static const QIcon icon = materialIcon(checkGlyph, QPalette::Link);
    const QPalette palette = (dark ? AppTheme::dark() : AppTheme::light()).palette();
    const QColor ink = palette.color(disabled ? QPalette::Disabled : QPalette::Active, QPalette::Link);
    const QColor other = (dark ? AppTheme::light() : AppTheme::dark()).palette().color(QPalette::Link);
    for (const qreal scale : {1.0, 2.0}) {
        QImage drawn;
        {
            const IconPalette inForce(palette);
            drawn = icon.pixmap(QSize(24, 24), scale, disabled ? QIcon::Disabled : QIcon::Normal).toImage();
        }
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                if (pixel.alpha() == 255) {
                    QCOMPARE(pixel.rgb(), ink.rgb());
                    QVERIFY(pixel.rgb() != other.rgb());
                    ++inked;
                }
            }
        }
        QVERIFY(inked > 0);
    }
}

void TestGlyphImages::tickedBoxShowsTheMark_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestGlyphImages::tickedBoxShowsTheMark()
{
    QFETCH(bool, dark);
    const AppTheme &theme = dark ? AppTheme::dark() : AppTheme::light();
    AppStyle::apply(theme);
    QCheckBox box(QStringLiteral("Lembrar utilizador"));
    box.setChecked(true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    const QImage drawn = box.grab().toImage();
    // Inside the border, the mark stands out in onPrimary from the primary fill.
    const int mark = inkedPixels(drawn, indicator.adjusted(3, 3, -3, -3), theme.scheme().onPrimary,
                                 theme.scheme().primary);
    QVERIFY2(mark > 4, qPrintable(QString::number(mark)));
}

QTEST_MAIN(TestGlyphImages)
#include "tst_glyph_images.moc"

#include "core/session/authorized_context.h"
#include "support/contrast_ratio.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/text_button.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace ventora;
using namespace Qt::StringLiterals;
using ventora::test::contrast;

namespace {

QString describe(const char *what, const QColor &first, const QColor &second)
{
    return u"%1: %2 against %3, %4:1"_s.arg(QString::fromLatin1(what), first.name(), second.name())
        .arg(contrast(first, second), 0, 'f', 2);
}

// A screen's background in the theme, holding what a test puts on it, shown and active.
struct Screen {
    explicit Screen(const AppTheme &theme)
    {
        AppStyle::apply(theme);
        window.setProperty("screen", true);
        window.setAttribute(Qt::WA_StyledBackground);
        window.resize(420, 240);
        layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 24, 24, 24);
    }
    void show()
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // The colour drawn at `point` of `widget`, as the window shows it.
    QColor pixel(const QWidget *widget, QPoint point)
    {
        const QImage image = window.grab().toImage();
        return image.pixelColor(widget->mapTo(&window, point) * image.devicePixelRatio());
    }

    QWidget window;
    QVBoxLayout *layout;
};

} // namespace

Q_DECLARE_METATYPE(ventora::AuthorizedProfile)

class TestContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installAppFonts(); }
    void focusRingOnAFilledButtonStandsOutFromItsNeighbours_data();
    void focusRingOnAFilledButtonStandsOutFromItsNeighbours();
    void contextLineOnAProfileCardIsReadable_data();
    void contextLineOnAProfileCardIsReadable();
};

void TestContrast::focusRingOnAFilledButtonStandsOutFromItsNeighbours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestContrast::focusRingOnAFilledButtonStandsOutFromItsNeighbours()
{
    QFETCH(bool, dark);
    Screen screen(dark ? AppTheme::dark() : AppTheme::light());
    auto *button = new TextButton(u"Entrar"_s, &screen.window);
    screen.layout->addWidget(button);
    screen.layout->addStretch();
    screen.show();
    const int middle = button->height() / 2;
    const QColor fillUnfocused = screen.pixel(button, QPoint(8, middle));
    button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(button->hasFocus());

    // Along the button's middle row, from the screen through the ring into the fill.
    const QColor outside = screen.pixel(button, QPoint(-3, middle));
    const QColor outerRing = screen.pixel(button, QPoint(0, middle));
    const QColor inside = screen.pixel(button, QPoint(3, middle));
    const QColor fill = screen.pixel(button, QPoint(8, middle));
    QCOMPARE(fill, fillUnfocused);
    QVERIFY2(contrast(outerRing, outside) >= 3,
             qPrintable(describe("ring against the screen", outerRing, outside)));
    QVERIFY2(contrast(outerRing, inside) >= 3,
             qPrintable(describe("ring against its inside", outerRing, inside)));
    QVERIFY2(contrast(inside, fill) >= 3,
             qPrintable(describe("the ring's inside against the fill", inside, fill)));
}

void TestContrast::contextLineOnAProfileCardIsReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<AuthorizedProfile>("profile");
    for (const bool dark : {false, true}) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("producer, %s", theme) << dark << AuthorizedProfile::producer;
        QTest::addRow("transporter, %s", theme) << dark << AuthorizedProfile::transporter;
        QTest::addRow("recipient, %s", theme) << dark << AuthorizedProfile::recipient;
    }
}

void TestContrast::contextLineOnAProfileCardIsReadable()
{
    QFETCH(bool, dark);
    QFETCH(AuthorizedProfile, profile);
    Screen screen(dark ? AppTheme::dark() : AppTheme::light());
    ProfileMenuCard::Options options{u"Organiza o transporte."_s, profile, false, u"Frota Norte"_s};
    options.detailIsData = true;
    auto *card = new ProfileMenuCard(u"Transportador — Gestor"_s, 0xE558, {}, options, &screen.window);
    screen.layout->addWidget(card);
    screen.layout->addStretch();
    screen.show();

    auto *line = card->findChild<QLabel *>(u"profile_menu_card_detail"_s);
    QVERIFY(line != nullptr && line->isVisible());
    const QColor text = line->palette().color(line->foregroundRole());
    // Right of the short line's words, where the card shows through.
    const QColor behind = screen.pixel(line, QPoint(line->width() - 2, line->height() / 2));
    QVERIFY2(contrast(text, behind) >= 4.5, qPrintable(describe("context line", text, behind)));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"

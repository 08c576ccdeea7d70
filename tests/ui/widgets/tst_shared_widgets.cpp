#include "support/contrast_ratio.h"
#include "ui/keyboard_rules.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_metrics.h"
#include "ui/widgets/explained_button.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/profile_menu_card.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

using namespace ventora;

class TestSharedWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messageBarShowsOneMessageForItsTime();
    void profileMenuCardActsOnClickAndKeys_data();
    void profileMenuCardActsOnClickAndKeys();
    void profileMenuCardBorders_data();
    void profileMenuCardBorders();
    void tonalSchemeKeepsTheBrandColours();
    void buttonsOfEveryKindShareOneHeight_data();
    void buttonsOfEveryKindShareOneHeight();
    void focusIsVisibleOnEveryKindOfControl_data();
    void focusIsVisibleOnEveryKindOfControl();
    void unavailableButtonIsDrawnAsADisabledOne_data();
    void unavailableButtonIsDrawnAsADisabledOne();
    void outlinedToggleShowsWhetherItIsOn_data();
    void outlinedToggleShowsWhetherItIsOn();
};

using ventora::test::contrast;

namespace {

QString colorName(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

} // namespace

void TestSharedWidgets::messageBarShowsOneMessageForItsTime()
{
    QWidget window;
    window.resize(400, 300);
    auto *inner = new QWidget(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    MessageBar *first = MessageBar::showMessage(inner, QStringLiteral("Configurações guardadas."));
    MessageBar *second = MessageBar::showMessage(inner, QStringLiteral("Pedido de impressão enviado."),
                                                 std::chrono::milliseconds(50));
    QCOMPARE(first, second);
    QCOMPARE(window.findChildren<MessageBar *>().size(), 1);
    QCOMPARE(second->source(), QStringLiteral("Pedido de impressão enviado."));
    QVERIFY(second->isVisible());
    QVERIFY(second->geometry().bottom() < window.height());
    QVERIFY(second->geometry().top() > window.height() / 2);
    // The content is laid out above the bar while it shows, and has the whole window back after.
    QVERIFY(inner->geometry().bottom() < second->geometry().top());
    QTRY_VERIFY(!second->isVisible());
    QCOMPARE(second->source(), QString());
    QCOMPARE(inner->geometry(), window.rect());
    QCOMPARE(MessageBar::defaultDuration, std::chrono::milliseconds(4000));
}

void TestSharedWidgets::profileMenuCardActsOnClickAndKeys_data()
{
    QTest::addColumn<int>("key");
    // 0 is no key to press here; the test takes it as the mouse click case.
    QTest::newRow("click") << 0;
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
}

void TestSharedWidgets::profileMenuCardActsOnClickAndKeys()
{
    QFETCH(int, key);
    // Enter is the application's rule for every button, cards among them.
    KeyboardRules::install();
    int taps = 0;
    ProfileMenuCard card(QStringLiteral("Guias"), 0xE871, [&taps] { ++taps; },
                         {QStringLiteral("Consulte as guias."), std::nullopt, false});
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QCOMPARE(card.accessibleName(), QStringLiteral("Guias"));
    QCOMPARE(card.accessibleDescription(), QStringLiteral("Consulte as guias."));
    if (key == 0) {
        QTest::mouseClick(&card, Qt::LeftButton);
    } else {
        card.setFocus();
        QTest::keyClick(&card, Qt::Key(key));
    }
    QTRY_COMPARE(taps, 1);
}

void TestSharedWidgets::profileMenuCardBorders_data()
{
    QTest::addColumn<bool>("subtitle");
    QTest::addColumn<bool>("highlighted");
    // The profile whose accent the card takes; -1 for none.
    QTest::addColumn<int>("accent");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("expected");
    const auto quarter = [](QColor color) {
        color.setAlphaF(0.25F);
        return color;
    };
    const int none = -1;
    const int producer = static_cast<int>(AuthorizedProfile::producer);
    const int recipient = static_cast<int>(AuthorizedProfile::recipient);
    QTest::newRow("plain") << false << false << none << false << AppTheme::light().scheme().outlineVariant;
    QTest::newRow("subtitle") << true << false << none << false << QColor::fromRgb(0xDDE0E3);
    QTest::newRow("highlighted, producer, light")
        << true << true << producer << false << quarter(QColor::fromRgb(0x2E7D32));
    // The accent follows the theme the card is shown in, not the one it was built in.
    QTest::newRow("highlighted, producer, dark")
        << true << true << producer << true << quarter(QColor::fromRgb(0x81C784));
    QTest::newRow("highlighted, recipient, dark")
        << true << true << recipient << true << quarter(QColor::fromRgb(0x64B5F6));
    QTest::newRow("highlighted, primary")
        << true << true << none << false << quarter(AppTheme::light().scheme().primary);
}

void TestSharedWidgets::profileMenuCardBorders()
{
    QFETCH(bool, subtitle);
    QFETCH(bool, highlighted);
    QFETCH(int, accent);
    QFETCH(bool, dark);
    QFETCH(QColor, expected);
    ProfileMenuCardOptions options;
    if (subtitle) {
        options.subtitle = QStringLiteral("Sub");
    }
    if (accent >= 0) {
        options.accentProfile = static_cast<AuthorizedProfile>(accent);
    }
    options.highlighted = highlighted;
    ProfileMenuCard card(QStringLiteral("Título"), 0xE871, {}, options);
    AppStyle::apply(AppTheme::light());
    if (dark) {
        AppStyle::apply(AppTheme::dark());
    }
    QCOMPARE(card.borderColor(), expected);
    AppStyle::apply(AppTheme::light());
    QCOMPARE(card.hasSubtitle(), subtitle);
}

void TestSharedWidgets::tonalSchemeKeepsTheBrandColours()
{
    const ColorScheme &light = AppTheme::light().scheme();
    const ColorScheme &dark = AppTheme::dark().scheme();
    QCOMPARE(colorName(light.primary), QStringLiteral("#075E59"));
    QCOMPARE(colorName(light.primaryContainer), QStringLiteral("#A9DED0"));
    QCOMPARE(colorName(light.surface), QStringLiteral("#FFFFFF"));
    QCOMPARE(colorName(light.background), QStringLiteral("#F3F8F6"));
    QCOMPARE(colorName(dark.primary), QStringLiteral("#A9DED0"));
    QCOMPARE(colorName(dark.onPrimary), QStringLiteral("#101D1B"));
    QCOMPARE(colorName(dark.surface), QStringLiteral("#192B27"));
    QCOMPARE(colorName(dark.background), QStringLiteral("#101D1B"));
    // What the table leaves open comes from the seed: a dark-on-light text colour in the
    // light theme, light-on-dark in the dark one, and outlines of the seed's hue.
    QVERIFY(light.onSurface.lightnessF() < 0.2F);
    QVERIFY(dark.onSurface.lightnessF() > 0.8F);
    // Generated from the seed alone, without the brand table. An outlineVariant equal to the light
    // theme's shows that the table leaves this colour to the seed.
    const ColorScheme generated = AppTheme::tonalScheme(QColor::fromRgb(AppTheme::seedColor), false);
    QCOMPARE(colorName(light.outlineVariant), colorName(generated.outlineVariant));
    // The generated primary may shift in lightness and saturation, but its hue stays within 12
    // degrees of the seed's.
    QVERIFY(std::abs(generated.primary.hslHue() - QColor::fromRgb(AppTheme::seedColor).hslHue()) < 12);
}

void TestSharedWidgets::buttonsOfEveryKindShareOneHeight_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestSharedWidgets::buttonsOfEveryKindShareOneHeight()
{
    QFETCH(bool, dark);
    AppStyle::apply(dark ? AppTheme::dark() : AppTheme::light());
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    auto *filled = new QPushButton(QStringLiteral("Guardar"), &row);
    auto *outlined = new QPushButton(QStringLiteral("Testar impressão"), &row);
    outlined->setProperty("variant", QStringLiteral("outlined"));
    auto *tonal = new PanelButton(QStringLiteral("Acessar demonstração"), PanelButton::Kind::tonal,
                                  icons::arrowForward, PanelButton::IconPlacement::trailing, &row);
    auto *text = new QPushButton(QStringLiteral("Tentar novamente"), &row);
    text->setProperty("variant", QStringLiteral("text"));
    auto *panelText = new PanelButton(QStringLiteral("Sair"), PanelButton::Kind::text, icons::logout,
                                      PanelButton::IconPlacement::leading, &row);
    for (QPushButton *button :
         std::initializer_list<QPushButton *>{filled, outlined, tonal, text, panelText}) {
        layout->addWidget(button, 0, Qt::AlignTop);
    }
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // The screens' own buttons and the plain ones of a variant are one height.
    QCOMPARE(outlined->height(), style_metrics::buttonHeight);
    QCOMPARE(filled->height(), outlined->height());
    QCOMPARE(tonal->height(), outlined->height());
    QCOMPARE(text->height(), style_metrics::textButtonHeight);
    QCOMPARE(panelText->height(), text->height());
    // Taking the focus draws a thicker border, never a taller button.
    for (QPushButton *button : std::initializer_list<QPushButton *>{filled, outlined, tonal, text}) {
        const int before = button->sizeHint().height();
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        QCOMPARE(button->sizeHint().height(), before);
    }
}

void TestSharedWidgets::focusIsVisibleOnEveryKindOfControl_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("neutral");
    QTest::addColumn<bool>("dark");
    for (const char *kind : {"filled", "outlined", "text", "field", "unavailable"}) {
        for (const bool neutral : {false, true}) {
            for (const bool dark : {false, true}) {
                QTest::addRow("%s, %s, %s", kind, neutral ? "neutral screen" : "screen",
                              dark ? "dark" : "light")
                    << QString::fromLatin1(kind) << neutral << dark;
            }
        }
    }
}

void TestSharedWidgets::focusIsVisibleOnEveryKindOfControl()
{
    QFETCH(QString, kind);
    QFETCH(bool, neutral);
    QFETCH(bool, dark);
    AppStyle::apply(dark ? AppTheme::dark() : AppTheme::light());
    QWidget *control = nullptr;
    if (kind == u"field") {
        control = new QLineEdit;
    } else if (kind == u"unavailable") {
        // Drawn disabled, yet a stop of the keyboard: its focus must show as well.
        auto *button = new ExplainedButton(QStringLiteral("Imprimir talão"), PanelButton::Kind::outlined);
        button->setUnavailable(QStringLiteral("Sem impressora."));
        control = button;
    } else {
        auto *button = new QPushButton(QStringLiteral("Próxima"));
        if (kind != u"filled") {
            button->setProperty("variant", kind);
        }
        control = button;
    }
    auto *other = new QPushButton(QStringLiteral("Outro"));
    auto *content = new QWidget;
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(control);
    layout->addWidget(other);
    std::unique_ptr<QWidget> window;
    if (neutral) {
        window = std::make_unique<NeutralScaffold>(nullptr, content);
    } else {
        window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        (new QHBoxLayout(window.get()))->addWidget(content);
    }
    window->resize(360, 90);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // The control with what lies around it, as the screen shows it.
    const QRect area(control->mapTo(window.get(), QPoint(-4, -4)), control->size() + QSize(8, 8));
    other->setFocus();
    const QImage unfocused = window->grab(area).toImage();
    control->setFocus();
    QTRY_VERIFY(control->hasFocus());
    const QImage focused = window->grab(area).toImage();
    QCOMPARE(focused.size(), unfocused.size());

    // The focus changes a ring of pixels, and they stand out from what they replaced
    // by 3:1 at least (WCAG 2.1, 1.4.11 and 2.4.7).
    int changed = 0;
    int contrasting = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QColor before = unfocused.pixelColor(x, y);
            const QColor after = focused.pixelColor(x, y);
            if (before != after) {
                ++changed;
                contrasting += contrast(before, after) >= 3.0 ? 1 : 0;
            }
        }
    }
    // A whole ring around the control, less what the rounded corners blend.
    const int perimeter = 2 * (control->width() + control->height()) * 85 / 100;
    QVERIFY2(contrasting >= perimeter,
             qPrintable(QStringLiteral("%1 of %2 changed pixels contrast 3:1, ring %3")
                            .arg(contrasting)
                            .arg(changed)
                            .arg(perimeter)));
}

void TestSharedWidgets::unavailableButtonIsDrawnAsADisabledOne_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("filled") << int(PanelButton::Kind::filled);
    QTest::newRow("outlined") << int(PanelButton::Kind::outlined);
    QTest::newRow("tonal") << int(PanelButton::Kind::tonal);
}

void TestSharedWidgets::unavailableButtonIsDrawnAsADisabledOne()
{
    QFETCH(int, kind);
    AppStyle::apply(AppTheme::light());
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *button = new ExplainedButton(QStringLiteral("Imprimir talão"), PanelButton::Kind(kind), icons::print);
    auto *other = new QPushButton(QStringLiteral("Outro"));
    layout->addWidget(button);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Without the focus, which a disabled button cannot have.
    other->setFocus();
    const QImage available = button->grab().toImage();

    button->setUnavailable(QStringLiteral("Sem impressora."));
    QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(button->toolTip(), QStringLiteral("Sem impressora."));
    const QImage unavailable = button->grab().toImage();
    QVERIFY(unavailable != available);
    button->setEnabled(false);
    QCOMPARE(button->grab().toImage(), unavailable);

    button->setEnabled(true);
    button->setUnavailable({});
    QCOMPARE(button->grab().toImage(), available);
    QVERIFY(button->toolTip().isEmpty());
}

void TestSharedWidgets::outlinedToggleShowsWhetherItIsOn_data()
{
    buttonsOfEveryKindShareOneHeight_data();
}

void TestSharedWidgets::outlinedToggleShowsWhetherItIsOn()
{
    QFETCH(bool, dark);
    const AppTheme &theme = dark ? AppTheme::dark() : AppTheme::light();
    AppStyle::apply(theme);
    QWidget window;
    window.setAutoFillBackground(true);
    auto *toggle = new PanelButton(QStringLiteral("Tabela"), PanelButton::Kind::outlined, std::nullopt,
                                   PanelButton::IconPlacement::leading, &window);
    toggle->setCheckable(true);
    (new QHBoxLayout(&window))->addWidget(toggle);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Inside the border, left of the caption: the button's own ground.
    const QPoint inside(style_metrics::buttonRadius, toggle->height() / 2);
    const QColor off = toggle->grab().toImage().pixelColor(inside);
    toggle->setChecked(true);
    const QColor on = toggle->grab().toImage().pixelColor(inside);
    QCOMPARE(colorName(on), colorName(theme.scheme().secondaryContainer));
    QVERIFY2(on != off, qPrintable(colorName(off)));
}

QTEST_MAIN(TestSharedWidgets)
#include "tst_shared_widgets.moc"

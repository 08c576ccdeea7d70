#include "core/settings/preference_store.h"
#include "core/settings/settings_controller.h"
#include "features/settings/presentation/settings_page.h"
#include "support/window_wheel.h"
#include "ui/navigator.h"
#include "ui/scroll_rules.h"
#include "ui/widgets/screen_column.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace ventora;
using ventora::test::turnWheel;

namespace {

// A page taller than the window: a button at the top, then one control of each kind that
// changes its value by the wheel, with room around each so that the page scrolls.
class ControlsPage : public QWidget {
public:
    ControlsPage()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // Outside the scrolled body, as a title bar's back arrow is.
        back = new QPushButton(QStringLiteral("Voltar"), this);
        layout->addWidget(back);
        body = new ScreenColumn(ScreenColumn::defaultMaximumWidth, this);
        layout->addWidget(body);
        QVBoxLayout *column = body->column();
        top = new QPushButton(QStringLiteral("Início"), body->columnWidget());
        column->addWidget(top);
        combo = new QComboBox(body->columnWidget());
        combo->addItems({QStringLiteral("58 mm"), QStringLiteral("80 mm"), QStringLiteral("112 mm")});
        spin = new QSpinBox(body->columnWidget());
        spin->setRange(0, 100);
        spin->setValue(50);
        slider = new QSlider(Qt::Horizontal, body->columnWidget());
        slider->setRange(0, 100);
        slider->setValue(50);
        for (QWidget *control : std::initializer_list<QWidget *>{combo, spin, slider}) {
            column->addSpacing(220);
            column->addWidget(control);
        }
        column->addSpacing(220);
        bottom = new QPushButton(QStringLiteral("Fim"), body->columnWidget());
        column->addWidget(bottom);
    }

    QPushButton *back;
    ScreenColumn *body;
    QPushButton *top;
    QComboBox *combo;
    QSpinBox *spin;
    QSlider *slider;
    QPushButton *bottom;
};

int valueOf(const QWidget *control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
        return combo->currentIndex();
    }
    if (const auto *spin = qobject_cast<const QSpinBox *>(control)) {
        return spin->value();
    }
    return qobject_cast<const QSlider *>(control)->value();
}

} // namespace

class TestScrollRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void wheelOverAControlWithoutFocusScrollsThePage_data();
    void wheelOverAControlWithoutFocusScrollsThePage();
    void wheelOverTheFocusedControlChangesIt_data();
    void wheelOverTheFocusedControlChangesIt();
    void wheelOverTheSettingsKeepsThePaperWidth();
    void tabBringsTheFocusedControlIntoView();

private:
    QWidget *control(const QByteArray &kind) const;
    int scrolled() const { return _page->body->verticalScrollBar()->value(); }

    std::unique_ptr<Navigator> _navigator;
    ControlsPage *_page = nullptr;
};

void TestScrollRules::init()
{
    _navigator = std::make_unique<Navigator>(Navigator::RouteGenerator{}, Navigator::RouteGenerator{});
    _page = new ControlsPage;
    _navigator->push(_page);
    _navigator->resize(400, 300);
    _navigator->show();
    _navigator->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(_navigator.get()));
    _page->top->setFocus(Qt::OtherFocusReason);
}

void TestScrollRules::cleanup()
{
    _navigator.reset();
    _page = nullptr;
}

QWidget *TestScrollRules::control(const QByteArray &kind) const
{
    if (kind == "drop-down") {
        return _page->combo;
    }
    return kind == "spin box" ? static_cast<QWidget *>(_page->spin) : _page->slider;
}

void TestScrollRules::wheelOverAControlWithoutFocusScrollsThePage_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("drop-down") << QByteArray("drop-down");
    QTest::newRow("spin box") << QByteArray("spin box");
    QTest::newRow("slider") << QByteArray("slider");
}

void TestScrollRules::wheelOverAControlWithoutFocusScrollsThePage()
{
    QFETCH(QByteArray, kind);
    QWidget *target = control(kind);
    scrollIntoView(target);
    QTRY_VERIFY(target->visibleRegion().boundingRect().height() == target->height());
    const int before = valueOf(target);
    const int offset = scrolled();

    turnWheel(target, -1);

    QCOMPARE(valueOf(target), before);
    QVERIFY2(!target->hasFocus(), "the wheel gave the control the focus");
    QVERIFY2(scrolled() > offset, "the page did not scroll");
    turnWheel(target, 1);
    QCOMPARE(valueOf(target), before);
    QCOMPARE(scrolled(), offset);
}

void TestScrollRules::wheelOverTheFocusedControlChangesIt_data()
{
    wheelOverAControlWithoutFocusScrollsThePage_data();
}

void TestScrollRules::wheelOverTheFocusedControlChangesIt()
{
    QFETCH(QByteArray, kind);
    QWidget *target = control(kind);
    scrollIntoView(target);
    target->setFocus(Qt::TabFocusReason);
    const int before = valueOf(target);
    const int offset = scrolled();

    turnWheel(target, -1);

    QVERIFY(valueOf(target) != before);
    QCOMPARE(scrolled(), offset);
}

void TestScrollRules::wheelOverTheSettingsKeepsThePaperWidth()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    SettingsController settings([path] { return std::make_unique<PreferenceStore>(path); });
    settings.paperWidth = 58;
    settings.printer = PrinterConnection::network;
    auto *page = new SettingsPage(settings);
    _navigator->push(page);
    _navigator->resize(480, 320);
    QTest::qWait(0);
    auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("settings_scroll"));
    QVERIFY(scroll != nullptr && scroll->verticalScrollBar()->maximum() > 0);
    const QList<QComboBox *> choices = page->findChildren<QComboBox *>();
    QCOMPARE(choices.size(), 4);
    const QString language = settings.languageCode;
    const ThemeMode theme = settings.themeMode;
    for (QComboBox *choice : choices) {
        scrollIntoView(choice);
        const int offset = scroll->verticalScrollBar()->value();
        turnWheel(choice, -1);
        QVERIFY2(scroll->verticalScrollBar()->value() > offset ||
                     offset == scroll->verticalScrollBar()->maximum(),
                 qPrintable(choice->objectName()));
    }

    QCOMPARE(settings.languageCode, language);
    QCOMPARE(settings.themeMode, theme);
    QCOMPARE(settings.printer, PrinterConnection::network);
    QCOMPARE(settings.paperWidth, 58);
}

void TestScrollRules::tabBringsTheFocusedControlIntoView()
{
    const auto shownWhole = [](const QWidget *widget) {
        return widget->visibleRegion().boundingRect().height() == widget->height();
    };
    QVERIFY(!shownWhole(_page->bottom));
    // Shift+Tab from the arrow above the page goes round to its last control, far below.
    _page->back->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(_page->back, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(_page->bottom->hasFocus());
    QVERIFY(shownWhole(_page->bottom));
    // Tab goes round the other way, through the arrow, to the first control, now scrolled away.
    QTest::keyClick(_page->bottom, Qt::Key_Tab);
    QVERIFY(_page->back->hasFocus());
    QTest::keyClick(_page->back, Qt::Key_Tab);
    QVERIFY(_page->top->hasFocus());
    QVERIFY(shownWhole(_page->top));
    // A control whose result takes the focus is brought into view too.
    focusResult(_page->slider);
    QVERIFY(shownWhole(_page->slider));
}

QTEST_MAIN(TestScrollRules)
#include "tst_scroll_rules.moc"

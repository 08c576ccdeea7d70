// A theme or language changed while a screen with content is open: the window signed in
// to the stand-in service, brought to a screen and state, then the setting changed three
// times. Nothing may crash, and the stack, the data, the place in the list and the focus
// stay as they were, drawn in the new theme or shown in the new language.

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "features/guides/presentation/guide_export_flow.h"
#include "features/guides/presentation/guide_list_page.h"
#include "support/shell_window.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/profile_accent.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_button.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

enum class Change { theme, language };

// What must be the same after the change.
struct Kept {
    QStringList stack;
    QStringList data;
    QPointer<QWidget> focus;
    int scroll = 0;
    // What is open above the screen: a popup, a menu, a dialog.
    QPointer<QWidget> popup;
    QPointer<QWidget> dialog;
};

QStringList stackOf(const Navigator &navigator)
{
    QStringList names;
    for (QWidget *child : navigator.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (navigator.pageOf(child) == child) {
            const RouteSettings *route = navigator.routeOf(child);
            names << (route != nullptr ? route->name : child->objectName());
        }
    }
    return names;
}

// The rows and the current row of every list on the page shown.
QStringList listsOf(QWidget *page)
{
    QStringList lists;
    for (auto *view : page->findChildren<QAbstractItemView *>()) {
        if (view->isVisible() && view->model() != nullptr && !view->objectName().isEmpty()) {
            lists << u"%1: %2 rows, row %3"_s.arg(view->objectName())
                         .arg(view->model()->rowCount())
                         .arg(view->currentIndex().row());
        }
    }
    return lists;
}

int scrollOf(QWidget *page)
{
    auto *area = page->findChild<QScrollArea *>();
    return area != nullptr ? area->verticalScrollBar()->value() : 0;
}

class Consultation {
public:
    Consultation(const SimProcess &sim, SettingsController &settings)
        : _window(simShellObjects(sim, std::make_shared<MemorySessionStore>(),
                                  std::make_shared<TestDeviceChannel>()),
                  settings)
    {}

    Window &window() { return _window; }

    bool toContexts()
    {
        _window.signIn(u"ana.silva"_s, u"Ventora#2024"_s);
        if (!QTest::qWaitFor([this] { return _window.route() == u"/companies"_s; }, 15000) ||
            !_window.click(u"company_RECIVALE"_s)) {
            return false;
        }
        return QTest::qWaitFor(
            [this] { return _window.find<ProfileMenuCard>(u"select_authorized_1"_s) != nullptr; }, 15000);
    }
    bool toGuides()
    {
        if (!toContexts()) {
            return false;
        }
        ProfileMenuCard *producer = nullptr;
        for (auto *card : _window.page()->findChildren<ProfileMenuCard *>()) {
            if (card->objectName().startsWith(u"select_authorized_"_s) &&
                card->text() == u"Produtor"_s) {
                producer = card;
            }
        }
        if (producer == nullptr) {
            return false;
        }
        QTest::mouseClick(producer, Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return _window.route() == u"/producer"_s; }, 15000) ||
            !_window.click(u"my_guides"_s) || !_window.click(u"load_guides"_s)) {
            return false;
        }
        return QTest::qWaitFor([this] { return guides() != nullptr && guides()->model()->rowCount() > 0; },
                               15000);
    }
    bool toFilteredGuides()
    {
        if (!toGuides() || !_window.click(u"load_filter_states"_s) ||
            !QTest::qWaitFor([this] { return states() != nullptr && states()->count() > 1; }, 15000)) {
            return false;
        }
        states()->setCurrentIndex(1);
        Q_EMIT states()->activated(1);
        if (!_window.click(u"apply_guide_filters"_s) ||
            !QTest::qWaitFor([this] { return _window.find(u"apply_guide_filters"_s)->isEnabled(); }, 15000) ||
            guides()->model()->rowCount() < 2) {
            return false;
        }
        guides()->setFocus();
        guides()->setCurrentIndex(guides()->model()->index(1, 0));
        return true;
    }
    bool toDetail()
    {
        if (!toGuides()) {
            return false;
        }
        guides()->setFocus();
        guides()->setCurrentIndex(guides()->model()->index(0, 0));
        QTest::keyClick(guides(), Qt::Key_Return);
        return QTest::qWaitFor(
            [this] {
                auto *sections = _window.find<QWidget>(u"guide_detail_sections"_s);
                return sections != nullptr && sections->isVisible();
            },
            15000);
    }
    bool toCatalog(const QString &card, const QString &load, const QString &list)
    {
        if (!toContexts() || !_window.click(u"fixed_tables"_s) || !_window.click(card) ||
            !_window.click(load)) {
            return false;
        }
        return QTest::qWaitFor(
            [&] {
                auto *view = _window.find<QAbstractItemView>(list);
                return view != nullptr && view->model()->rowCount() > 0;
            },
            15000);
    }
    bool toExport()
    {
        if (!toGuides()) {
            return false;
        }
        // The list lies inside the host that guards its route.
        auto *page = _window.page()->findChild<GuideListPage *>();
        if (page == nullptr ||
            !QTest::qWaitFor([page] { return page->exportFlow()->button()->isEnabled(); }, 15000)) {
            return false;
        }
        _export = _folder.filePath(u"guias.csv"_s);
        page->exportFlow()->setFileChooser(
            [file = _export](QWidget *, const QString &, const QString &, const QString &) { return file; });
        page->exportFlow()->start(GuideExportScope::allPages);
        return page->exportFlow()->running() != nullptr && dialogFocused();
    }
    bool exporting() const { return !_export.isEmpty(); }
    // The file of the export, once it is written: its lines.
    qsizetype exportedLines() const
    {
        QFile file(_export);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : -1;
    }
    // Once the dialog that opened has the focus.
    static bool dialogFocused()
    {
        return QTest::qWaitFor(
            [] {
                QWidget *dialog = QApplication::activeModalWidget();
                return dialog != nullptr && dialog->isAncestorOf(QApplication::focusWidget());
            },
            5000);
    }
    bool withDialog(const QString &entry)
    {
        return toGuides() && _window.chooseInMenu(entry) && dialogFocused();
    }
    bool withStatesOpen()
    {
        if (!toFilteredGuides()) {
            return false;
        }
        states()->showPopup();
        return QApplication::activePopupWidget() != nullptr;
    }
    bool withCalendarOpen()
    {
        return toGuides() && _window.click(u"filter_from"_s) &&
               QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000);
    }
    bool withMenuOpen()
    {
        if (!toGuides()) {
            return false;
        }
        auto *button = _window.page()->findChild<AppMenuButton *>();
        button->refreshMenu();
        button->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
        return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000);
    }
    QAbstractItemView *guides() const { return _window.find<QAbstractItemView>(u"guides_list"_s); }
    QComboBox *states() const
    {
        for (auto *combo : _window.page()->findChildren<QComboBox *>()) {
            if (combo->objectName().startsWith(u"filter_state_"_s)) {
                return combo;
            }
        }
        return nullptr;
    }

    Kept kept() const
    {
        QWidget *page = _window.page();
        return {stackOf(*_window.navigator()),     listsOf(page),
                QApplication::focusWidget(),       scrollOf(page),
                QApplication::activePopupWidget(), QApplication::activeModalWidget()};
    }

private:
    Window _window;
    QTemporaryDir _folder;
    QString _export;
};

} // namespace

class TestSettingsUnderScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void settingChangedUnderAScreen_data();
    void settingChangedUnderAScreen();

private:
    SimProcess _sim;
};

void TestSettingsUnderScreens::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    QVERIFY2(_sim.start({}, &error), qPrintable(error));
}

void TestSettingsUnderScreens::init()
{
    SettingsController &settings = SettingsController::instance();
    settings.themeMode = ThemeMode::light;
    settings.languageCode = u"pt-PT"_s;
    settings.notify();
}

using Setup = std::function<bool(Consultation &)>;
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Change)

void TestSettingsUnderScreens::settingChangedUnderAScreen_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Change>("change");
    const QList<std::pair<const char *, Setup>> states{
        {"guide list, filtered",
         [](Consultation &c) {
             return c.toFilteredGuides();
         }},
        {"guide detail",
         [](Consultation &c) {
             return c.toDetail();
         }},
        {"states catalog",
         [](Consultation &c) {
             return c.toCatalog(u"states_catalog"_s, u"load_states"_s, u"states_list"_s);
         }},
        {"operations catalog",
         [](Consultation &c) {
             return c.toCatalog(u"operations_catalog"_s, u"load_catalog"_s, u"operations_list"_s);
         }},
        {"groups and flows catalog",
         [](Consultation &c) {
             return c.toCatalog(u"groups_flows_catalog"_s, u"load_catalog"_s, u"groups_list"_s);
         }},
        {"LER catalog",
         [](Consultation &c) {
             return c.toCatalog(u"ler_catalog"_s, u"load_catalog"_s, u"ler_list"_s);
         }},
        {"export of every page running",
         [](Consultation &c) {
             return c.toExport();
         }},
        {"diagnostics open",
         [](Consultation &c) {
             return c.withDialog(u"diagnostics"_s);
         }},
        {"about open",
         [](Consultation &c) {
             return c.withDialog(u"about"_s);
         }},
        {"state list open",
         [](Consultation &c) {
             return c.withStatesOpen();
         }},
        {"calendar open",
         [](Consultation &c) {
             return c.withCalendarOpen();
         }},
        {"application menu open",
         [](Consultation &c) {
             return c.withMenuOpen();
         }},
    };
    for (const auto &[name, setup] : states) {
        QTest::addRow("%s, theme", name) << setup << Change::theme;
        QTest::addRow("%s, language", name) << setup << Change::language;
    }
}

void TestSettingsUnderScreens::settingChangedUnderAScreen()
{
    QFETCH(Setup, setup);
    QFETCH(Change, change);
    SettingsController &settings = SettingsController::instance();
    Consultation consultation(_sim, settings);
    QVERIFY(setup(consultation));
    const Kept before = consultation.kept();

    const QList<ThemeMode> themes{ThemeMode::dark, ThemeMode::system, ThemeMode::light};
    const QStringList languages{u"de"_s, u"eu"_s, u"pt-PT"_s};
    for (int step = 0; step < 3; ++step) {
        if (change == Change::theme) {
            settings.setTheme(themes.at(step));
        } else {
            settings.setLanguage(languages.at(step));
        }
        QCoreApplication::processEvents();
        const Kept after = consultation.kept();
        QCOMPARE(after.stack, before.stack);
        QCOMPARE(after.data, before.data);
        QCOMPARE(after.focus, before.focus);
        QCOMPARE(after.popup, before.popup);
        QCOMPARE(after.dialog, before.dialog);
        if (change == Change::theme) {
            QCOMPARE(after.scroll, before.scroll);
            const AppTheme &theme = AppTheme::forMode(themes.at(step));
            QCOMPARE(QApplication::palette().color(QPalette::Window),
                     theme.palette().color(QPalette::Window));
            for (auto *card : consultation.window().navigator()->findChildren<ProfileMenuCard *>()) {
                if (card->text() == u"Produtor"_s || card->objectName() == u"my_guides"_s) {
                    QCOMPARE(card->accentColor(), profileAccent(AuthorizedProfile::producer, theme.isDark()));
                }
            }
            if (auto *calendar = after.popup ? after.popup->findChild<QCalendarWidget *>() : nullptr) {
                // The month bar in the container colour, the weekends in the error colour.
                auto *bar = calendar->findChild<QWidget *>(u"qt_calendar_navigationbar"_s);
                QVERIFY(bar != nullptr);
                QCOMPARE(bar->grab().toImage().pixelColor(1, 1).rgb(), theme.scheme().primaryContainer.rgb());
                QCOMPARE(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), theme.scheme().error);
            }
            for (QWidget *shown : {static_cast<QWidget *>(&consultation.window().shell), after.popup.data(),
                                   after.dialog.data()}) {
                if (shown != nullptr) {
                    const QImage drawn = shown->grab().toImage();
                    QCOMPARE(drawn.pixelColor(4, 4).lightnessF() < 0.5F, theme.isDark());
                }
            }
        } else {
            for (auto *text : consultation.window().shell.findChildren<Text *>()) {
                if (text->isVisible() && !text->verbatim() && !text->source().isEmpty() &&
                    !text->source().contains(u'%')) {
                    QCOMPARE(text->text(), AppTranslations::text(text->source(), languages.at(step)));
                }
            }
        }
    }
    // An export running through the changes goes on to write every page, not only the one shown.
    if (consultation.exporting()) {
        QTRY_VERIFY_WITH_TIMEOUT(
            consultation.exportedLines() > consultation.guides()->model()->rowCount() + 1, 15000);
    }
}

QTEST_MAIN(TestSettingsUnderScreens)
#include "tst_settings_under_screens.moc"

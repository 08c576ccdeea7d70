// A theme or language changed while a screen with content is open.

#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "support/shell_window.h"
#include "ui/widgets/profile_menu_card.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

class TestSettingsUnderScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void themeUnderGuideList();

private:
    SimProcess _sim;
};

void TestSettingsUnderScreens::initTestCase()
{
    QString error;
    QVERIFY2(_sim.start({}, &error), qPrintable(error));
}

void TestSettingsUnderScreens::themeUnderGuideList()
{
    auto sessions = std::make_shared<MemorySessionStore>();
    SettingsController &settings = SettingsController::instance();
    Window window(simShellObjects(_sim, sessions, std::make_shared<TestDeviceChannel>()), settings);
    window.signIn(u"ana.silva"_s, u"Ventora#2024"_s);
    QTRY_COMPARE_WITH_TIMEOUT(window.route(), u"/companies"_s, 15000);
    QVERIFY(window.click(u"company_RECIVALE"_s));
    QTRY_COMPARE(window.route(), u"/authorization/contexts"_s);
    ProfileMenuCard *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((card = window.find<ProfileMenuCard>(u"select_authorized_1"_s)) != nullptr,
                             15000);
    QTest::mouseClick(card, Qt::LeftButton);
    QTRY_COMPARE(window.route(), u"/producer"_s);
    QVERIFY(window.click(u"my_guides"_s));
    QTRY_COMPARE(window.route(), u"/producer/guides"_s);
    QVERIFY(window.click(u"load_guides"_s));
    const auto list = [&window] {
        return window.find<QAbstractItemView>(u"guides_list"_s);
    };
    QTRY_VERIFY_WITH_TIMEOUT(list() != nullptr && list()->model()->rowCount() > 0, 15000);
    for (int page = 0; page < 3; ++page) {
        QVERIFY(window.click(u"next_guides"_s));
        QTRY_VERIFY_WITH_TIMEOUT(window.find(u"load_guides"_s)->isEnabled(), 15000);
    }
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(0, 0));
    QTest::keyClick(list(), Qt::Key_Return);
    QTRY_COMPARE(window.route(), u"/producer/guides/detail"_s);
    QTRY_VERIFY_WITH_TIMEOUT(window.find<QWidget>(u"guide_detail_sections"_s) != nullptr, 15000);
    window.navigator()->maybePop();
    QTRY_COMPARE(window.route(), u"/producer/guides"_s);
    QVERIFY(window.chooseInMenu(u"settings"_s));
    QTRY_COMPARE(window.page()->objectName(), u"settings_page"_s);
    auto *theme = window.page()->findChildren<QComboBox *>().at(1);
    for (int index : {2, 1, 0, 2}) {
        theme->setCurrentIndex(index);
        Q_EMIT theme->activated(index);
        QTest::qWait(50);
    }
    window.navigator()->maybePop();
    QTRY_COMPARE(window.route(), u"/producer/guides"_s);
}

QTEST_MAIN(TestSettingsUnderScreens)
#include "tst_settings_under_screens.moc"

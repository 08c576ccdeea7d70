/*
 * Drives the two company pages as a user would, with clicks and keys, on a real navigator and an
 * in-memory session store. The selection page sets the company and moves on, or signs out when it
 * is left without a choice; the switch page asks a validator first and then moves on, restores the
 * old company or signs out. The validator is a delayed coroutine, so tests can act while a switch
 * is pending. Results are read from the store, the top route and the depth of the navigator, and
 * pages are held in guarded pointers where their deletion is part of the result.
 */
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "features/companies/presentation/company_selection_page.h"
#include "features/companies/presentation/company_switch_page.h"
#include "ui/navigator.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/profile_menu_card.h"
#include "ui/widgets/text.h"

#include <QCoroTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

// Builds a company in which only the code, the name and the session vary; the remaining values are
// the same for all tests.
std::shared_ptr<const AccessContext> company(const QString &code, const QString &name, const QString &session)
{
    return std::make_shared<const AccessContext>(code, session, 7, u"ana"_s, name, u"pt-PT"_s, std::nullopt,
                                                 std::nullopt, std::nullopt);
}

enum class Answer { valid, invalid };

// Suspends before answering, so the click handler returns while the switch is still pending and
// the test can look at the busy state.
QCoro::Task<bool> answerLater(Answer answer, std::chrono::milliseconds delay)
{
    co_await QCoro::sleepFor(delay);
    co_return answer == Answer::valid;
}

// Two companies offered, A selected; pages on top of a navigator whose routes are
// plain labels named after their path.
struct Fixture {
    // Publishes both companies before selecting A, then puts the route "/below" on the navigator
    // so that a test can recognise a return to what lay under the page.
    Fixture()
        : navigator(
              [](const RouteSettings &route) {
                  auto *label = new QLabel(route.name);
                  label->setObjectName(route.name);
                  return label;
              },
              {})
    {
        store->publishCompanies({a, b});
        store->select(a);
        navigator.pushNamed(u"/below"_s);
        navigator.resize(480, 640);
        navigator.show();
    }

    // Gives an empty string when the current page has no route, so comparisons fail with a
    // readable value instead of dereferencing null.
    QString top() const
    {
        const RouteSettings *route = navigator.routeOf(navigator.currentPage());
        return route != nullptr ? route->name : QString();
    }

    // Opens a switch page whose validator answers by company code: forA for A, and forB for any
    // other code, including the third company that one test adds.
    CompanySwitchPage *openSwitch(Answer forA, Answer forB, bool demoMode = false,
                                  std::chrono::milliseconds delay = std::chrono::milliseconds(5))
    {
        auto *page = new CompanySwitchPage(
            store.get(),
            [forA, forB, delay](std::shared_ptr<const AccessContext> context) {
                return answerLater(context->companyCode() == u"A"_s ? forA : forB, delay);
            },
            demoMode);
        navigator.push(page);
        return page;
    }

    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    std::shared_ptr<AuthDiagnostic> diagnostic = std::make_shared<AuthDiagnostic>();
    std::shared_ptr<const AccessContext> a =
        company(u"A"_s, u"Reciclagem & Filhos"_s, u"5a1e0000-0000-4000-8000-00000000000a"_s);
    std::shared_ptr<const AccessContext> b =
        company(u"B"_s, u"Transportes Central"_s, u"5a1e0000-0000-4000-8000-00000000000b"_s);
    // Declared last, so it is destroyed first: pages it still holds go while the store, which
    // switch pages know only by raw pointer, is alive.
    Navigator navigator;
};

} // namespace

Q_DECLARE_METATYPE(Answer)

class TestCompanyPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectionOffersEveryCompanyAsSent();
    void choosingACompanyMovesOn_data();
    void choosingACompanyMovesOn();
    void leavingTheSelectionSignsOut_data();
    void leavingTheSelectionSignsOut();
    void switchListsTheCompaniesWithTheSelectedOneChecked();
    void switchEndsAsTheServiceDecides_data();
    void switchEndsAsTheServiceDecides();
    void switchThatCannotStartShowsItsMessage();
    void switchIsInertWhileItRuns();
    void switchGivesWayWhenTheSelectionChanges();
    void switchPageGoneWhileTheSwitchRuns();
};

// The page is given B before A, the reverse of the store's order, so the test shows that buttons
// follow the list passed in.
void TestCompanyPages::selectionOffersEveryCompanyAsSent()
{
    Fixture fixture;
    auto *page = new CompanySelectionPage({fixture.b, fixture.a}, fixture.store, fixture.diagnostic, false);
    fixture.navigator.push(page);
    QList<QPushButton *> buttons;
    for (auto *button : page->findChildren<QPushButton *>()) {
        // The cancel button shares this prefix, which is why two companies give three matches.
        if (button->objectName().startsWith(u"company_"_s)) {
            buttons.append(button);
        }
    }
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.at(0)->objectName(), u"company_B"_s);
    QCOMPARE(buttons.at(1)->objectName(), u"company_A"_s);
    QCOMPARE(buttons.at(2)->objectName(), u"company_cancel"_s);
    // A name that looks like a text of the interface stays as sent; "&" is no shortcut.
    QCOMPARE(buttons.at(0)->text(), u"Transportes Central"_s);
    // Qt reads a single "&" in a button text as a shortcut mark and "&&" as a literal ampersand.
    // The accessible name is not parsed that way and keeps the single one.
    QCOMPARE(buttons.at(1)->text(), u"Reciclagem && Filhos"_s);
    QCOMPARE(buttons.at(1)->accessibleName(), u"Reciclagem & Filhos"_s);
    QCOMPARE(buttons.at(2)->text(), u"Cancelar"_s);
}

// The same choice leads to a different route depending on the demonstration flag.
void TestCompanyPages::choosingACompanyMovesOn_data()
{
    QTest::addColumn<bool>("demoMode");
    QTest::addColumn<QString>("route");
    QTest::newRow("real") << false << u"/authorization/contexts"_s;
    QTest::newRow("demonstration") << true << u"/demo"_s;
}

// Choosing by keyboard selects the company, replaces the page and finishes the diagnostic, in both
// modes.
void TestCompanyPages::choosingACompanyMovesOn()
{
    QFETCH(bool, demoMode);
    QFETCH(QString, route);
    Fixture fixture;
    // The fixture starts with A selected. Clearing gives the page a store without a selection, but
    // it also drops the companies, so they are published again.
    fixture.store->clear();
    fixture.store->publishCompanies({fixture.a, fixture.b});
    QPointer<CompanySelectionPage> page =
        new CompanySelectionPage({fixture.a, fixture.b}, fixture.store, fixture.diagnostic, demoMode);
    fixture.navigator.push(page);
    auto *button = page->findChild<QPushButton *>(u"company_B"_s);
    // The key goes to the button itself, and Space presses a focused push button, so this covers
    // use without a mouse.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(fixture.store->selectedCompany(), fixture.b);
    QCOMPARE(fixture.top(), route);
    // Had the new route been laid over the page, "/below", the page and the route would make at
    // least three entries.
    QCOMPARE(fixture.navigator.depth(), 2);
    QVERIFY(page->completed());
    // The page is deleted from the event loop after the click, so the test has to wait for the
    // guarded pointer to clear.
    QTRY_VERIFY(page.isNull());
    // Gone after a choice: the choice stays.
    QCOMPARE(fixture.store->selectedCompany(), fixture.b);
    QCOMPARE(fixture.diagnostic->stage(), std::optional(AuthDiagnosticStage::contextSelection));
    QCOMPARE(fixture.diagnostic->code(), std::optional(AuthDiagnosticCode::contextSelected));
    QVERIFY(fixture.diagnostic->finished());
}

// Three ways of leaving without a choice: the button, the navigator's back action, and plain
// destruction of the page.
void TestCompanyPages::leavingTheSelectionSignsOut_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << u"cancel"_s;
    QTest::newRow("back") << u"back"_s;
    QTest::newRow("disposed") << u"disposed"_s;
}

// However the page goes, an unfinished selection must leave neither a selected company nor an
// offer in the store.
void TestCompanyPages::leavingTheSelectionSignsOut()
{
    QFETCH(QString, how);
    Fixture fixture;
    QPointer<CompanySelectionPage> page =
        new CompanySelectionPage({fixture.a, fixture.b}, fixture.store, fixture.diagnostic, false);
    fixture.navigator.push(page);
    if (how == u"cancel"_s) {
        QTest::mouseClick(page->findChild<QPushButton *>(u"company_cancel"_s), Qt::LeftButton);
    } else if (how == u"back"_s) {
        fixture.navigator.maybePop();
    } else {
        // No button or navigator call is involved here, so the clean-up has to come from the
        // destruction of the page.
        delete page.data();
    }
    QVERIFY(!fixture.store->selectedCompany());
    QVERIFY(fixture.store->companies().isEmpty());
    // The route and the diagnostic are checked only for the two ways that pass through the page's
    // own handling; a page destroyed outright is held to the store alone.
    if (how != u"disposed"_s) {
        QCOMPARE(fixture.top(), u"/"_s);
        QCOMPARE(fixture.navigator.depth(), 1);
        QCOMPARE(fixture.diagnostic->code(), std::optional(AuthDiagnosticCode::contextCancelled));
        QVERIFY(fixture.diagnostic->finished());
    }
}

// The list reflects the store when the page opens and again after a later selection, including the
// hint for a single company.
void TestCompanyPages::switchListsTheCompaniesWithTheSelectedOneChecked()
{
    Fixture fixture;
    CompanySwitchPage *page = fixture.openSwitch(Answer::valid, Answer::valid);
    auto *a = page->findChild<ProfileMenuCard *>(u"switch_company_A"_s);
    auto *b = page->findChild<ProfileMenuCard *>(u"switch_company_B"_s);
    QVERIFY(a && b);
    QVERIFY(a->isChecked());
    QVERIFY(!b->isChecked());
    QCOMPARE(b->accessibleName(), u"Transportes Central"_s);
    QVERIFY(!page->findChild<QWidget *>(u"company_switch_single"_s)->isVisibleTo(page));

    // With a single company on offer, the page says so.
    fixture.store->publishCompanies({fixture.a});
    // Publishing does not notify the page. Selecting A again is what makes it rebuild its list, so
    // this call has to follow the publishing.
    fixture.store->select(fixture.a);
    QTRY_VERIFY(page->findChild<QWidget *>(u"company_switch_single"_s)->isVisibleTo(page));
    QTRY_VERIFY(page->findChild<ProfileMenuCard *>(u"switch_company_B"_s) == nullptr);
}

// The outcome depends on both answers: B is asked first, and A's answer counts only if B was
// refused.
void TestCompanyPages::switchEndsAsTheServiceDecides_data()
{
    QTest::addColumn<Answer>("forA");
    QTest::addColumn<Answer>("forB");
    QTest::addColumn<bool>("demoMode");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("notice");

    const QString restored = u"Não foi possível trocar de empresa. A empresa anterior foi restaurada."_s;
    QTest::newRow("switched") << Answer::valid << Answer::valid << false << u"/authorization/contexts"_s
                              << u"B"_s << QString();
    // Both answers are invalid and the switch still succeeds, which shows that a demonstration
    // does not depend on the validator.
    QTest::newRow("switched, demonstration")
        << Answer::invalid << Answer::invalid << true << u"/demo"_s << u"B"_s << QString();
    // B is refused and A is still valid, so A stays selected and the notice says that the previous
    // company was restored.
    QTest::newRow("restored") << Answer::valid << Answer::invalid << false << u"/authorization/contexts"_s
                              << u"A"_s << restored;
    // With neither company valid there is nothing to return to: the user lands on "/" with no
    // selection and no notice.
    QTest::newRow("signed out") << Answer::invalid << Answer::invalid << false << u"/"_s << QString()
                                << QString();
}

// Clicks B and waits for the expected route, then checks that it is the only one left, which
// company is selected and which notice is shown.
void TestCompanyPages::switchEndsAsTheServiceDecides()
{
    QFETCH(Answer, forA);
    QFETCH(Answer, forB);
    QFETCH(bool, demoMode);
    QFETCH(QString, route);
    QFETCH(QString, selected);
    QFETCH(QString, notice);

    Fixture fixture;
    QPointer<CompanySwitchPage> page = fixture.openSwitch(forA, forB, demoMode);
    QTest::mouseClick(page->findChild<ProfileMenuCard *>(u"switch_company_B"_s), Qt::LeftButton);
    QTRY_COMPARE(fixture.top(), route);
    QCOMPARE(fixture.navigator.depth(), 1);
    const auto company = fixture.store->selectedCompany();
    // No selected company is mapped to an empty string, the value the "signed out" row expects. A
    // missing message bar is treated the same way below.
    QCOMPARE(company ? company->companyCode() : QString(), selected);
    MessageBar *bar = MessageBar::of(&fixture.navigator);
    QCOMPARE(bar != nullptr ? bar->source() : QString(), notice);
}

// A switch refused at the start leaves the user on the page with an error, the old company
// selected and the page usable again.
void TestCompanyPages::switchThatCannotStartShowsItsMessage()
{
    Fixture fixture;
    CompanySwitchPage *page = fixture.openSwitch(Answer::valid, Answer::valid);
    // B is withdrawn from the offer behind the page's back (publishing does not notify).
    fixture.store->publishCompanies({fixture.a});
    QTest::mouseClick(page->findChild<ProfileMenuCard *>(u"switch_company_B"_s), Qt::LeftButton);
    QTRY_COMPARE(page->errorMessage(), u"Não foi possível trocar de empresa."_s);
    auto *error = page->findChild<Text *>(u"company_switch_error"_s);
    QVERIFY(error->isVisibleTo(page));
    QCOMPARE(error->text(), u"Não foi possível trocar de empresa."_s);
    QVERIFY(!page->busy());
    QCOMPARE(fixture.store->selectedCompany(), fixture.a);
    QCOMPARE(fixture.navigator.currentPage(), page);
}

// While the validator is pending, the page shows progress and refuses further input; the single
// question counted at the end proves that the second click started nothing.
void TestCompanyPages::switchIsInertWhileItRuns()
{
    Fixture fixture;
    int asked = 0;
    auto *page = new CompanySwitchPage(
        fixture.store.get(),
        [&asked](std::shared_ptr<const AccessContext>) {
            ++asked;
            // Long enough for the checks and both refused actions below to happen before the
            // answer comes.
            return answerLater(Answer::valid, std::chrono::milliseconds(200));
        },
        false);
    fixture.navigator.push(page);
    QTest::mouseClick(page->findChild<ProfileMenuCard *>(u"switch_company_B"_s), Qt::LeftButton);
    // Checked straight after the click without running the event loop, so the page must turn busy
    // inside the click handler.
    QVERIFY(page->busy());
    QVERIFY(page->findChild<QWidget *>(u"company_switch_progress"_s)->isVisibleTo(page));
    QVERIFY(!page->findChild<ProfileMenuCard *>(u"switch_company_A"_s)->isEnabled());
    // A second choice and the back action are both refused while it runs.
    QTest::mouseClick(page->findChild<ProfileMenuCard *>(u"switch_company_A"_s), Qt::LeftButton);
    // This is the polite form of going back, which the page can refuse. The last test uses pop,
    // which a busy page does not stop.
    fixture.navigator.maybePop();
    QCOMPARE(fixture.navigator.currentPage(), page);
    QTRY_COMPARE(fixture.top(), u"/authorization/contexts"_s);
    QCOMPARE(asked, 1);
}

// Someone else selects a third company while B is being checked. B's valid answer must not
// override that, and the page withdraws without opening a new route.
void TestCompanyPages::switchGivesWayWhenTheSelectionChanges()
{
    Fixture fixture;
    const auto c = company(u"C"_s, u"Terceira"_s, u"5a1e0000-0000-4000-8000-00000000000c"_s);
    fixture.store->publishCompanies({fixture.a, fixture.b, c});
    QPointer<CompanySwitchPage> page =
        fixture.openSwitch(Answer::valid, Answer::valid, false, std::chrono::milliseconds(100));
    QTest::mouseClick(page->findChild<ProfileMenuCard *>(u"switch_company_B"_s), Qt::LeftButton);
    // Done at once after the click, well within the 100 ms before the validator answers.
    fixture.store->select(c);
    QTRY_VERIFY(page.isNull());
    // The page is gone and "/below" is on top again, so the switch neither went on to the contexts
    // nor returned to the start.
    QCOMPARE(fixture.top(), u"/below"_s);
    QCOMPARE(fixture.store->selectedCompany(), c);
}

// Removing the page abandons its pending switch, even though the validator would have confirmed B.
void TestCompanyPages::switchPageGoneWhileTheSwitchRuns()
{
    Fixture fixture;
    QPointer<CompanySwitchPage> page =
        fixture.openSwitch(Answer::valid, Answer::valid, false, std::chrono::milliseconds(100));
    QTest::mouseClick(page->findChild<ProfileMenuCard *>(u"switch_company_B"_s), Qt::LeftButton);
    QVERIFY(page->busy());
    fixture.navigator.pop();
    QTRY_VERIFY(page.isNull());
    // The validator answers 100 ms after the click. Waiting longer gives a late answer the chance
    // to do harm before the checks.
    QTest::qWait(200);
    // The switch went with its page: nothing changed, nothing moved.
    QCOMPARE(fixture.store->selectedCompany(), fixture.a);
    QCOMPARE(fixture.top(), u"/below"_s);
}

// The pages are widgets, so this test needs the full application object and not the one without a
// GUI.
QTEST_MAIN(TestCompanyPages)
#include "tst_company_pages.moc"

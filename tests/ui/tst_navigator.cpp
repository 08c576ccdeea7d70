#include "app/app_routes.h"
#include "app/authorization_redirect.h"
#include "ui/navigator.h"
#include "ui/route_paths.h"
#include "ui/widgets/title_bar.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ventora;

namespace {

// A page that answers the back action by refusing it, or by going somewhere else.
class GuardedPage : public QWidget, public BackInterceptor {
public:
    explicit GuardedPage(std::function<BackDecision(GuardedPage &)> answer) : _answer(std::move(answer))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new TitleBar(QStringLiteral("Guardada"), this));
    }

    BackDecision backRequested() override
    {
        // Counted before the answer runs, so a refused or redirected request is counted as well.
        ++asked;
        return _answer(*this);
    }

    int asked = 0;

private:
    // Receives the page itself, so that an answer can find the navigator the page sits in without
    // capturing it.
    std::function<BackDecision(GuardedPage &)> _answer;
};

QWidget *plainPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new TitleBar(QStringLiteral("Página"), page));
    // Gives the page a widget that can take the keyboard focus, which the back key and isCurrent
    // tests rely on.
    layout->addWidget(new QPushButton(QStringLiteral("focus me"), page));
    return page;
}

// Lets every zero-delay timer queued so far fire: the redirects act on one.
void settle()
{
    // Zero-delay timers fire in the order they were queued, so once this one has run the earlier
    // ones have too. QTRY_VERIFY runs the event loop while it waits.
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    QTRY_VERIFY(reached);
}

} // namespace

class TestNavigator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pushReplaceAndRemoveAll();
    void unknownPathsShowTheNotFoundPage();
    void notFoundReturnsToTheStart();
    void isCurrentAsksAboutTheTopPage();
    void backKeysPopTheTopPage_data();
    void backKeysPopTheTopPage();
    void backOnTheOnlyPageDoesNothing();
    void titleBarBackArrowAsksThePageToo();
    void pageCanRefuseBack();
    void pageCanRedirectBack();
    void redirectReplacesItsRouteOnce();
    void redirectToTheStartRemovesEveryRoute();
    void redirectCoveredMovesOnWhenUncovered();

private:
    QStringList routeNames() const;

    // Owns the navigator and, through it, the pages.
    std::unique_ptr<QWidget> _window;
    // Not owned here: it is a child of _window and dangles from cleanup() until the next init().
    Navigator *_navigator = nullptr;
    // The guarded page built last. It turns null when the navigator deletes that page.
    QPointer<GuardedPage> _guarded;
};

void TestNavigator::init()
{
    _window = std::make_unique<QWidget>();
    // Stands in for the application's route table. A path it does not know yields nullptr, which
    // makes the navigator turn to the AppRoutes::unknown builder passed along with it.
    auto generate = [this](const RouteSettings &route) -> QWidget * {
        if (route.name == QLatin1String("/refuse")) {
            _guarded = new GuardedPage([](GuardedPage &) { return BackDecision::handled; });
            return _guarded;
        }
        if (route.name == QLatin1String("/redirect-back")) {
            _guarded = new GuardedPage([](GuardedPage &page) {
                // The page replaces itself while it is being asked, then reports the request as
                // handled so that the navigator does not pop the new top page as well.
                Navigator::of(&page)->pushReplacementNamed(QStringLiteral("/b"));
                return BackDecision::handled;
            });
            return _guarded;
        }
        if (route.name == QLatin1String("/go-b")) {
            // The argument travels as a QString inside std::any, and must be read back as exactly
            // that type.
            return new AuthorizationRedirect(QStringLiteral("/b"), std::any(QStringLiteral("marker")));
        }
        if (route.name == QLatin1String("/go-root")) {
            return new AuthorizationRedirect(RoutePaths::root, {});
        }
        if (route.name == QLatin1String("/") || route.name == QLatin1String("/a") ||
            route.name == QLatin1String("/b") || route.name == QLatin1String("/c")) {
            return plainPage();
        }
        return nullptr;
    };
    _navigator = new Navigator(generate, &AppRoutes::unknown, _window.get());
    auto *layout = new QVBoxLayout(_window.get());
    layout->addWidget(_navigator);
    _window->resize(400, 300);
    _navigator->pushNamed(QStringLiteral("/"));
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    _window->activateWindow();
    // Keyboard focus exists only in an active window, and the back key test needs
    // QApplication::focusWidget() to be set.
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
}

void TestNavigator::cleanup()
{
    _window.reset();
}

QStringList TestNavigator::routeNames() const
{
    QStringList names;
    // Only direct children can be pages, and their child order is what the tests read as the stack
    // from bottom to top.
    for (QWidget *page : _navigator->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The navigator may have other direct children. Those that pageOf() does not recognise as
        // pages are left out.
        if (_navigator->pageOf(page) == nullptr) {
            continue;
        }
        const RouteSettings *route = _navigator->routeOf(page);
        // A page without route settings still gets an entry, so that it shows up in a comparison
        // instead of vanishing.
        names.append(route != nullptr ? route->name : QStringLiteral("(page)"));
    }
    return names;
}

void TestNavigator::pushReplaceAndRemoveAll()
{
    // QPointers turn null when their page is destroyed, which lets the test tell a hidden page
    // from a deleted one.
    QPointer<QWidget> root = _navigator->currentPage();
    _navigator->pushNamed(QStringLiteral("/a"), 7);
    QPointer<QWidget> a = _navigator->currentPage();
    _navigator->pushNamed(QStringLiteral("/b"));
    QPointer<QWidget> b = _navigator->currentPage();
    QCOMPARE(routeNames(), (QStringList{"/", "/a", "/b"}));
    QCOMPARE(routeArgument<int>(*_navigator->routeOf(a)), std::optional<int>(7));
    QVERIFY(_navigator->currentPage()->isVisible());
    QVERIFY(!a->isVisible());

    _navigator->pushReplacementNamed(QStringLiteral("/c"), QStringLiteral("x"));
    // The replacement swaps the top entry only: "/", "/a", "/b" becomes "/", "/a", "/c", so the
    // depth stays 3.
    QCOMPARE(_navigator->depth(), 3);
    QCOMPARE(_navigator->routeOf(_navigator->currentPage())->name, QStringLiteral("/c"));
    // The replaced page may be deleted later from the event loop, so its end is awaited rather
    // than expected at once. The covered page "/a" has to survive.
    QTRY_VERIFY(b.isNull());
    QVERIFY(!a.isNull());

    QVERIFY(_navigator->pop());
    QCOMPARE(_navigator->currentPage(), a.data());
    QVERIFY(a->isVisible());

    _navigator->pushNamedAndRemoveAll(QStringLiteral("/b"));
    QCOMPARE(_navigator->depth(), 1);
    QCOMPARE(_navigator->routeOf(_navigator->currentPage())->name, QStringLiteral("/b"));
    // Clearing the stack deletes the covered pages too, not just the one that was on top.
    QTRY_VERIFY(a.isNull() && root.isNull());
    QVERIFY(!_navigator->canPop());
}

void TestNavigator::unknownPathsShowTheNotFoundPage()
{
    _navigator->pushNamed(QStringLiteral("/nowhere"), 3);
    QWidget *page = _navigator->currentPage();
    QCOMPARE(page->objectName(), QStringLiteral("not_found_page"));
    // The route keeps the path that was asked for, even though the page shown is the fallback.
    QCOMPARE(_navigator->routeOf(page)->name, QStringLiteral("/nowhere"));
    auto *message = page->findChild<QLabel *>(QStringLiteral("not_found_message"));
    QVERIFY(message != nullptr);
    QVERIFY(message->isVisible());
}

void TestNavigator::notFoundReturnsToTheStart()
{
    _navigator->pushNamed(QStringLiteral("/a"));
    _navigator->pushNamed(QStringLiteral("/nowhere"));
    auto *home = _navigator->currentPage()->findChild<QPushButton *>(QStringLiteral("not_found_home"));
    QVERIFY(home != nullptr);
    QVERIFY(!home->accessibleName().isEmpty());
    QTest::mouseClick(home, Qt::LeftButton);
    // Going home drops "/a" as well as the failed route; a plain pop would have left "/", "/a".
    QCOMPARE(routeNames(), QStringList{"/"});
}

void TestNavigator::isCurrentAsksAboutTheTopPage()
{
    // isCurrent() accepts any widget and answers for the page that contains it. A button deep
    // inside a page therefore loses its current state as soon as another page covers it.
    QWidget *bottom = _navigator->currentPage();
    auto *deep = bottom->findChild<QPushButton *>();
    QVERIFY(_navigator->isCurrent(deep));
    _navigator->pushNamed(QStringLiteral("/a"));
    QVERIFY(!_navigator->isCurrent(deep));
    QVERIFY(!_navigator->isCurrent(bottom));
    QVERIFY(_navigator->isCurrent(_navigator->currentPage()->findChild<QPushButton *>()));
    // A widget outside the navigator belongs to no page, and neither does the navigator itself.
    QWidget stranger;
    QVERIFY(!_navigator->isCurrent(&stranger));
    QVERIFY(!_navigator->isCurrent(_navigator));
}

void TestNavigator::backKeysPopTheTopPage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
}

void TestNavigator::backKeysPopTheTopPage()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    _navigator->pushNamed(QStringLiteral("/a"));
    // Pushing a page has to move the focus into it. The key is then sent to that focused button,
    // so the test also shows that a key pressed deep inside the page reaches the navigator.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QVERIFY(_navigator->isCurrent(focused));
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(routeNames(), QStringList{"/"});
}

void TestNavigator::backOnTheOnlyPageDoesNothing()
{
    QWidget *only = _navigator->currentPage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(_navigator->currentPage(), only);
    QVERIFY(!_navigator->pop());
    auto *back = only->findChild<QToolButton *>(QStringLiteral("title_bar_back"));
    QVERIFY(!back->isVisible());
}

void TestNavigator::titleBarBackArrowAsksThePageToo()
{
    _navigator->pushNamed(QStringLiteral("/refuse"));
    auto *back = _navigator->currentPage()->findChild<QToolButton *>(QStringLiteral("title_bar_back"));
    QVERIFY(back->isVisible());
    QVERIFY(!back->accessibleName().isEmpty());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(_guarded->asked, 1);
    QCOMPARE(routeNames(), (QStringList{"/", "/refuse"}));
}

void TestNavigator::pageCanRefuseBack()
{
    _navigator->pushNamed(QStringLiteral("/refuse"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(_window.get(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(_guarded->asked, 2);
    QCOMPARE(routeNames(), (QStringList{"/", "/refuse"}));
    // The page decides for the back action only; the program may still close it.
    QVERIFY(_navigator->pop());
    QCOMPARE(routeNames(), QStringList{"/"});
}

void TestNavigator::pageCanRedirectBack()
{
    _navigator->pushNamed(QStringLiteral("/a"));
    _navigator->pushNamed(QStringLiteral("/redirect-back"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(routeNames(), (QStringList{"/", "/a", "/b"}));
}

void TestNavigator::redirectReplacesItsRouteOnce()
{
    _navigator->pushNamed(QStringLiteral("/a"));
    _navigator->pushNamed(QStringLiteral("/go-b"));
    // Never during the push that inserted it.
    QCOMPARE(routeNames(), (QStringList{"/", "/a", "/go-b"}));
    // The redirect needs a turn of the event loop, which QTRY_COMPARE provides while it retries.
    QTRY_COMPARE(routeNames(), (QStringList{"/", "/a", "/b"}));
    const RouteSettings *route = _navigator->routeOf(_navigator->currentPage());
    QCOMPARE(routeArgument<QString>(*route), std::optional<QString>(QStringLiteral("marker")));
    // Gives a second redirect the chance to fire, so that one pushing "/b" again would show in the
    // names.
    settle();
    QCOMPARE(routeNames(), (QStringList{"/", "/a", "/b"}));
}

void TestNavigator::redirectToTheStartRemovesEveryRoute()
{
    _navigator->pushNamed(QStringLiteral("/a"));
    _navigator->pushNamed(QStringLiteral("/go-root"));
    // The stack "/", "/a", "/go-root" has to shrink to a single "/", not gain a second one on top.
    QTRY_COMPARE(routeNames(), QStringList{"/"});
}

void TestNavigator::redirectCoveredMovesOnWhenUncovered()
{
    _navigator->pushNamed(QStringLiteral("/go-b"));
    _navigator->pushNamed(QStringLiteral("/a"));
    settle();
    // Covered, it leaves the page above it alone.
    QCOMPARE(routeNames(), (QStringList{"/", "/go-b", "/a"}));
    // Uncovered, it moves on, once: no spinner is left with nowhere to go.
    QVERIFY(_navigator->pop());
    QTRY_COMPARE(routeNames(), (QStringList{"/", "/b"}));
    settle();
    QCOMPARE(routeNames(), (QStringList{"/", "/b"}));
}

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"

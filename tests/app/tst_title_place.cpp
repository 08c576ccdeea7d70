// Where the title of a screen is drawn, in the application window signed in to the stand-in
// service: every screen whose title bar has the same shape (the back arrow, the title over the
// line naming the company and context, the menu) draws its title at the same place in the
// window, from its first frame on, so that nothing moves when the user goes from one to the next.

#include "support/shell_window.h"
#include "support/sim_process.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

// The place in the window of every title as it is painted, from the first frame on.
class PaintedTitles : public QObject {
public:
    explicit PaintedTitles(QWidget *window) : _window(window) { qApp->installEventFilter(this); }

    QList<QPoint> of(const QWidget *title) const { return _places.value(title); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == u"title_bar_title"_s) {
            auto *title = static_cast<QWidget *>(watched);
            if (title->window() == _window) {
                QList<QPoint> &places = _places[title];
                const QPoint place = title->mapTo(_window, QPoint(0, 0));
                if (places.isEmpty() || places.last() != place) {
                    places.append(place);
                }
            }
        }
        return false;
    }

private:
    QWidget *_window;
    QHash<const QWidget *, QList<QPoint>> _places;
};

} // namespace

class TestTitlePlace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameTitlePlaceOnEveryScreen();
};

void TestTitlePlace::sameTitlePlaceOnEveryScreen()
{
    SimProcess sim;
    QString error;
    QVERIFY2(sim.start({}, &error), qPrintable(error));
    Window window(simShellObjects(sim, std::make_shared<MemorySessionStore>(), std::make_shared<TestDeviceChannel>()));
    PaintedTitles painted(&window.shell);
    // Each screen's title as it stands and as it was painted, with the state it was in.
    QList<std::tuple<QString, const QWidget *, QPoint>> titles;
    const auto measure = [&](const QString &state) {
        auto *bar = window.page()->findChild<TitleBar *>();
        QVERIFY(bar != nullptr);
        QTRY_VERIFY(bar->backButton()->isVisible() && bar->place()->isVisible() &&
                    !painted.of(bar->title()).isEmpty());
        // Once the layouts that the state asked for have run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        titles.append({state, bar->title(), bar->title()->mapTo(&window.shell, QPoint(0, 0))});
    };

    QVERIFY(window.openProducerGuides());
    measure(u"list"_s);
    QVERIFY(window.click(u"load_guides"_s));
    QAbstractItemView *list = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((list = window.find<QAbstractItemView>(u"guides_list"_s)) != nullptr &&
                                 list->isVisible() && list->model()->rowCount() > 0,
                             15000);
    measure(u"list loaded"_s);
    // The back arrow with the focus, as a Tab leaves it.
    window.page()->findChild<TitleBar *>()->backButton()->setFocus(Qt::TabFocusReason);
    measure(u"list, back arrow focused"_s);
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(window.route(), u"/producer/guides/detail"_s);
    measure(u"detail arriving"_s);
    QTRY_VERIFY_WITH_TIMEOUT(window.find<QWidget>(u"guide_detail_sections"_s) != nullptr &&
                                 window.find<QWidget>(u"guide_detail_sections"_s)->isVisible(),
                             15000);
    measure(u"detail loaded"_s);
    window.page()->findChild<TitleBar *>()->backButton()->setFocus(Qt::TabFocusReason);
    measure(u"detail, back arrow focused"_s);
    window.navigator()->maybePop();
    QTRY_COMPARE(window.route(), u"/producer/guides"_s);
    measure(u"list again"_s);

    const QPoint first = std::get<2>(titles.first());
    for (const auto &[state, title, place] : std::as_const(titles)) {
        QVERIFY2(place == first, qPrintable(u"%1: title at %2,%3, not %4,%5"_s.arg(state)
                                                .arg(place.x())
                                                .arg(place.y())
                                                .arg(first.x())
                                                .arg(first.y())));
        // Never drawn anywhere else on the way, from the first frame on.
        for (const QPoint &drawn : painted.of(title)) {
            QVERIFY2(drawn == first, qPrintable(u"%1: title drawn at %2,%3"_s.arg(state).arg(drawn.x()).arg(drawn.y())));
        }
    }
}

QTEST_MAIN(TestTitlePlace)
#include "tst_title_place.moc"

// Work put off until a window's first frame: run once, after that frame is painted, and
// never for a window that goes without being shown.

#include "ui/first_frame.h"

#include <QPaintEvent>
#include <QTest>
#include <memory>

using namespace ventora;

namespace {

class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsOnceAfterTheFirstPaint_data();
    void runsOnceAfterTheFirstPaint();
    void neverRunsForAWindowGoneUnshown();
};

void TestFirstFrame::runsOnceAfterTheFirstPaint_data()
{
    QTest::addColumn<bool>("watchedBeforeShown");
    QTest::newRow("watched, then shown") << true;
    QTest::newRow("shown, then watched") << false;
}

void TestFirstFrame::runsOnceAfterTheFirstPaint()
{
    QFETCH(bool, watchedBeforeShown);
    CountedPaints window;
    window.resize(200, 120);
    int runs = 0;
    int paintsAtRun = -1;
    const auto watch = [&] {
        afterFirstFrame(window, [&] {
            ++runs;
            paintsAtRun = window.paints;
        });
    };
    if (watchedBeforeShown) {
        watch();
        window.show();
    } else {
        window.show();
        watch();
    }
    QCOMPARE(runs, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QVERIFY2(paintsAtRun >= 1, "run before the window was painted");

    // Later frames, and the window shown anew, run nothing more.
    window.repaint();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QCOMPARE(runs, 1);
}

void TestFirstFrame::neverRunsForAWindowGoneUnshown()
{
    int runs = 0;
    auto window = std::make_unique<QWidget>();
    afterFirstFrame(*window, [&runs] { ++runs; });
    window.reset();
    QTest::qWait(50);
    QCOMPARE(runs, 0);
}

QTEST_MAIN(TestFirstFrame)
#include "tst_first_frame.moc"

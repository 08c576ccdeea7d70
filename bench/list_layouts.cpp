#include "list_layouts.h"

#include "core/models/guide_summary.h"
#include "features/catalogs/presentation/catalog_list_view.h"
#include "features/guides/presentation/guide_card_delegate.h"
#include "features/guides/presentation/guide_list_model.h"
#include "features/guides/presentation/guide_list_view.h"
#include "features/guides/presentation/guide_table_model.h"
#include "features/guides/presentation/guide_table_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace ventora::bench {

namespace {

constexpr int narrowWidth = 720;
constexpr int wideWidth = 960;
constexpr int windowHeight = 900;

double medianMs(std::vector<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return static_cast<double>(samples[samples.size() / 2]) / 1e6;
}

// A window whose scrolling column holds `list` above a stretch, as the screens place it.
class ListWindow {
public:
    explicit ListWindow(QWidget *list) : _screen(wideWidth, windowHeight, QImage::Format_ARGB32_Premultiplied)
    {
        _window.setWidgetResizable(true);
        _window.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        list->setParent(column);
        layout->addWidget(list);
        layout->addStretch();
        _window.setWidget(column);
        _window.resize(narrowWidth, windowHeight);
        _window.show();
        settle();
    }

    // Lays out what is pending and paints what the window shows, until `settled`.
    void settle() { settleWindow(_window, _screen, _settled); }
    void settleWhen(std::function<bool()> settled) { _settled = std::move(settled); }
    void resize(int width) { _window.resize(width, windowHeight); }
    int width() const { return _window.width(); }

private:
    QScrollArea _window;
    QImage _screen;
    std::function<bool()> _settled = [] {
        return true;
    };
};

// The list is laid out whole: as tall as its rows say, its last row placed.
bool laidOut(const QListView &view)
{
    const QAbstractItemModel *model = view.model();
    const int rows = model->rowCount();
    return view.height() == view.heightForWidth(view.width()) &&
           (rows == 0 || view.visualRect(model->index(rows - 1, 0)).height() > 0);
}

// The median time of `change` followed by the window laid out and painted; `prepare`
// runs untimed before each round.
double timed(ListWindow &window, int rounds, const std::function<void()> &prepare,
             const std::function<void()> &change)
{
    std::vector<qint64> samples;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        window.settle();
        QElapsedTimer timer;
        timer.start();
        change();
        window.settle();
        samples.push_back(timer.nsecsElapsed());
    }
    return medianMs(samples);
}

// `count` guides cycling through the fields of `page`, each an object of its own (the
// delegate tells guides apart by identity) with a number, a quantity and a waste
// description of its own in each `round`, as a page read from the service has: only the
// states, codes and dates of a page repeat.
QList<std::shared_ptr<const GuideSummary>> guidesOf(const QList<std::shared_ptr<const GuideSummary>> &page,
                                                    int count, int round)
{
    QList<std::shared_ptr<const GuideSummary>> guides;
    guides.reserve(count);
    for (int index = 0; index < count; ++index) {
        const GuideSummary &guide = *page.at(index % page.size());
        const QString mark = QStringLiteral(" %1-%2").arg(round).arg(index);
        const auto unique = [&mark](const std::optional<QString> &text) {
            return withMarkedEnd(text.value_or(QString()), mark);
        };
        guides.append(std::make_shared<const GuideSummary>(GuideSummary::Fields{
            guide.sequence(), guide.guideId(), guide.stateCode(), guide.stateDescription(), guide.stateAt(),
            unique(guide.officialNumber()), guide.wasteCode(), unique(guide.wasteDescription()),
            QString::number(round * count + index)}));
    }
    return guides;
}

void runGuideList(const QList<std::shared_ptr<const GuideSummary>> &page, int count, int rounds)
{
    QList<std::shared_ptr<const GuideSummary>> guides;
    int round = 0;
    GuideListModel model;
    GuideCardDelegate delegate;
    auto *view = new GuideListView;
    view->setModel(&model);
    view->setItemDelegate(&delegate);
    ListWindow window(view);
    window.settleWhen([view] { return laidOut(*view); });
    const double showMs = timed(
        window, rounds,
        [&model, &guides, &page, count, &round] {
            model.setGuides({});
            guides = guidesOf(page, count, round++);
        },
        [&model, &guides] { model.setGuides(guides); });
    const double resizeMs = timed(
        window, rounds, [] {},
        [&window] { window.resize(window.width() == narrowWidth ? wideWidth : narrowWidth); });
    if (model.rowCount() != count || !laidOut(*view)) {
        throw std::runtime_error("the guide list was not laid out whole");
    }
    std::printf("guide_list_%d_show_ms=%.3f\n", count, showMs);
    std::printf("guide_list_%d_resize_ms=%.3f\n", count, resizeMs);
}

// The same guides as the table shows them, a row each, at the window's width.
void runGuideTable(const QList<std::shared_ptr<const GuideSummary>> &page, int count, int rounds)
{
    QList<std::shared_ptr<const GuideSummary>> guides;
    int round = 0;
    GuideTableModel model;
    auto *view = new GuideTableView(&model);
    ListWindow window(view);
    window.settleWhen([view] { return view->height() == view->sizeHint().height(); });
    const double showMs = timed(
        window, rounds,
        [&model, &guides, &page, count, &round] {
            model.setGuides({});
            guides = guidesOf(page, count, round++);
        },
        [&model, &guides] { model.setGuides(guides); });
    const double resizeMs = timed(
        window, rounds, [] {},
        [&window] { window.resize(window.width() == narrowWidth ? wideWidth : narrowWidth); });
    if (model.rowCount() != count || view->visualRect(view->model()->index(count - 1, 0)).height() <= 0) {
        throw std::runtime_error("the guide table was not laid out whole");
    }
    std::printf("guide_table_%d_show_ms=%.3f\n", count, showMs);
    std::printf("guide_table_%d_resize_ms=%.3f\n", count, resizeMs);
}

// LER codes as the manual catalog lists them: the code as a badge, a description of a
// line or two.
QList<CatalogEntry> catalogEntries(int count)
{
    const QString description =
        QStringLiteral("Resíduos de betão, tijolos, ladrilhos, telhas e materiais cerâmicos não abrangidos "
                       "em 17 01 06, lote %1");
    QList<CatalogEntry> entries;
    entries.reserve(count);
    for (int index = 0; index < count; ++index) {
        const QString code = QStringLiteral("17 %1 %2")
                                 .arg(index / 100 % 100, 2, 10, QLatin1Char('0'))
                                 .arg(index % 100, 2, 10, QLatin1Char('0'));
        entries.append({code, description.arg(index), {{QStringLiteral("Código"), code}}});
    }
    return entries;
}

void runCatalog(int count, int rounds)
{
    const QList<CatalogEntry> entries = catalogEntries(count);
    auto *view = new CatalogListView(CatalogItemDelegate::Emphasis::badgesFirst);
    CatalogListModel *model = view->catalogModel();
    ListWindow window(view);
    window.settleWhen([view] { return laidOut(*view); });
    const double showMs = timed(
        window, rounds, [model] { model->setEntries({}); },
        [model, &entries] { model->setEntries(entries); });
    const double resizeMs = timed(
        window, rounds, [] {},
        [&window] { window.resize(window.width() == narrowWidth ? wideWidth : narrowWidth); });
    if (model->rowCount() != count || !laidOut(*view)) {
        throw std::runtime_error("the catalog list was not laid out whole");
    }
    std::printf("catalog_%d_show_ms=%.3f\n", count, showMs);
    std::printf("catalog_%d_resize_ms=%.3f\n", count, resizeMs);
}

} // namespace

void settleWindow(QWidget &window, QImage &screen, const std::function<bool()> &settled)
{
    // Rows measured once in view may move others: a few passes at most.
    for (int pass = 0; pass < 8; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        window.render(&screen);
        if (settled()) {
            return;
        }
    }
    throw std::runtime_error("the window did not settle");
}

QString withMarkedEnd(const QString &text, const QString &mark)
{
    QString kept = text;
    for (qsizetype removed = 0; removed < mark.size() && !kept.isEmpty(); ++removed) {
        kept.chop(kept.back().isLowSurrogate() && kept.size() > 1 ? 2 : 1);
    }
    return kept + mark;
}

void runListLayouts(const QList<std::shared_ptr<const GuideSummary>> &page, int rounds)
{
    // Fewer rounds for the large lists: each takes long before it is mended.
    const int largeRounds = std::max(1, std::min(rounds, 7));
    runGuideList(page, 100, rounds);
    runGuideList(page, 1000, largeRounds);
    runGuideList(page, 10000, largeRounds);
    runGuideTable(page, 100, rounds);
    runCatalog(1000, rounds);
    runCatalog(10000, largeRounds);
}

} // namespace ventora::bench

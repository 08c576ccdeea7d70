#include "ui/accessibility.h"
#include "ui/widgets/column_list_view.h"

#include <QAccessible>
#include <QLineEdit>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace ventora;

namespace {

// Items of five heights, told by the number they hold, all following the width as wrapped
// text would: narrower is taller.
int realHeight(const QModelIndex &index, int width)
{
    return (40 + 10 * (index.data().toInt() % 5)) * 600 / std::max(1, width);
}

// A list that measures as realHeight() says and remembers every measure it was asked for.
class MeasuredList final : public ColumnListView {
public:
    using ColumnListView::ColumnListView;

    mutable QList<std::pair<int, int>> measures;

protected:
    int measure(const QModelIndex &index, int width) const override
    {
        measures.append({index.row(), width});
        return realHeight(index, width);
    }
};

// Rows as tall as the list says, as the screens' delegates have them.
class RowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *list = static_cast<const ColumnListView *>(option.widget);
        return {list->viewport()->width(), list->heightOf(index.row())};
    }
};

// A window whose scrolling column holds the list above a stretch, as the screens place it.
struct Column {
    explicit Column(int rows)
    {
        QStringList texts;
        for (int row = 0; row < rows; ++row) {
            texts.append(QString::number(row));
        }
        model.setStringList(texts);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new MeasuredList(content);
        list->setModel(&model);
        list->setItemDelegate(new RowDelegate(list));
        layout->addWidget(list);
        layout->addStretch();
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setWidget(content);
        area.resize(600, 400);
        area.show();
    }

    // Until the list is as tall as its rows say.
    bool settle()
    {
        for (int pass = 0; pass < 8; ++pass) {
            QApplication::processEvents();
            area.repaint();
            if (list->height() == list->heightForWidth(list->width())) {
                return true;
            }
        }
        return false;
    }

    // The rows the window shows.
    QList<int> shownRows() const
    {
        const QRect shown(list->viewport()->mapFrom(area.viewport(), QPoint(0, 0)), area.viewport()->size());
        QList<int> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (list->visualRect(model.index(row)).intersects(shown)) {
                rows.append(row);
            }
        }
        return rows;
    }

    QStringListModel model;
    QScrollArea area;
    MeasuredList *list = nullptr;
};

} // namespace

class TestColumnListView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // However long the list, it measures the rows in view, each once, and places them at
    // their real heights; the rest are estimated.
    void measuresWhatIsInViewOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("scrolledTo");
        QTest::newRow("100, at the top") << 100 << 0;
        QTest::newRow("10,000, at the top") << 10000 << 0;
        QTest::newRow("10,000, scrolled to the middle") << 10000 << 50;
        QTest::newRow("10,000, scrolled to the end") << 10000 << 100;
    }
    void measuresWhatIsInViewOnce()
    {
        QFETCH(int, rows);
        QFETCH(int, scrolledTo);

        Column column(rows);
        QVERIFY(column.settle());
        const QList<int> firstShown = column.shownRows();
        QScrollBar *bar = column.area.verticalScrollBar();
        bar->setValue(bar->maximum() * scrolledTo / 100);
        QVERIFY(column.settle());

        const QList<int> shown = column.shownRows();
        QVERIFY(!shown.isEmpty());
        const int width = column.list->viewport()->width();
        for (int row : shown) {
            QVERIFY2(column.list->measured(row), qPrintable(QString::number(row)));
            QCOMPARE(column.list->visualRect(column.model.index(row)).height(),
                     realHeight(column.model.index(row), width));
        }
        // Rows follow one another without gap or overlap.
        for (int row = shown.constFirst(); row < shown.constLast(); ++row) {
            QCOMPARE(column.list->visualRect(column.model.index(row + 1)).top(),
                     column.list->visualRect(column.model.index(row)).bottom() + 1);
        }
        QSet<std::pair<int, int>> asked;
        for (const std::pair<int, int> &measure : std::as_const(column.list->measures)) {
            QVERIFY2(!asked.contains(measure), qPrintable(QString::number(measure.first)));
            asked.insert(measure);
        }
        // Those in view first and now, and a few that were in view on the way there.
        QVERIFY2(asked.size() <= firstShown.size() + 2 * shown.size(),
                 qPrintable(QString::number(asked.size())));
    }

    // Once every row has been in view, the list is exactly as tall as its rows, at every
    // width it takes.
    void measuredWholeItIsExact()
    {
        Column column(30);
        QVERIFY(column.settle());
        QScrollBar *bar = column.area.verticalScrollBar();
        for (int width : {600, 380}) {
            column.area.resize(width, 400);
            QVERIFY(column.settle());
            for (int value = 0; value <= bar->maximum(); value += 200) {
                bar->setValue(value);
                QVERIFY(column.settle());
            }
            bar->setValue(bar->maximum());
            QVERIFY(column.settle());
            const int rowWidth = column.list->viewport()->width();
            int exact = 0;
            for (int row = 0; row < column.model.rowCount(); ++row) {
                exact += realHeight(column.model.index(row), rowWidth);
            }
            QCOMPARE(column.list->heightForWidth(column.list->width()), exact);
            QCOMPARE(column.list->height(), exact);
        }
    }

    // A removed row takes its height with it: the others keep theirs.
    void rowsKeepTheirOwnHeights()
    {
        Column column(6);
        QVERIFY(column.settle());
        const int width = column.list->viewport()->width();
        column.model.removeRows(0, 1);
        QVERIFY(column.settle());
        // The rows moved up one, each with its own height.
        for (int row = 0; row < column.model.rowCount(); ++row) {
            QCOMPARE(column.list->visualRect(column.model.index(row)).height(),
                     realHeight(column.model.index(row), width));
        }
    }

    // Page Up and Page Down move the current row by what the window shows, and the window
    // follows it.
    void pageKeysMoveByAScreenful()
    {
        Column column(200);
        QVERIFY(column.settle());
        MeasuredList *list = column.list;
        list->setFocus();
        list->setCurrentIndex(column.model.index(0));
        const int screenful = column.area.viewport()->height();

        QTest::keyClick(list, Qt::Key_PageDown);
        QVERIFY(column.settle());
        const int landed = list->currentIndex().row();
        QVERIFY(landed > 1);
        const int moved = list->visualRect(column.model.index(landed)).top();
        QVERIFY2(moved <= screenful, qPrintable(QString::number(moved)));
        QVERIFY(list->visualRect(column.model.index(landed + 1)).top() > screenful);
        QVERIFY(column.shownRows().contains(landed));

        QTest::keyClick(list, Qt::Key_PageDown);
        QVERIFY(column.settle());
        QVERIFY(list->currentIndex().row() > landed);
        QVERIFY(column.shownRows().contains(list->currentIndex().row()));

        QTest::keyClick(list, Qt::Key_PageUp);
        QTest::keyClick(list, Qt::Key_PageUp);
        QVERIFY(column.settle());
        QCOMPARE(list->currentIndex().row(), 0);
        QVERIFY(column.shownRows().contains(0));
    }

    // To assistive technology the current row is focused only while the list has the
    // focus, and a row of another model is another item.
    void itemsAreFocusedOnlyWithTheList()
    {
        installAccessibility();
        Column column(5);
        auto *other = new QLineEdit;
        column.area.widget()->layout()->addWidget(other);
        column.area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&column.area));
        MeasuredList *list = column.list;
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(heard->role(), QAccessible::List);
        QCOMPARE(heard->childCount(), 5);

        list->setFocus();
        list->setCurrentIndex(column.model.index(2));
        QTRY_VERIFY(list->hasFocus());
        QAccessibleInterface *item = heard->child(2);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("2"));
        QCOMPARE(heard->indexOfChild(item), 2);
        QVERIFY(item->state().focused);
        QVERIFY(!heard->child(1)->state().focused);
        QCOMPARE(heard->focusChild(), item);

        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(list->currentIndex().row(), 2);
        QVERIFY(!item->state().focused);
        QCOMPARE(heard->focusChild(), nullptr);

        const QAccessible::Id before = QAccessible::uniqueId(item);
        column.model.setStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QAccessibleInterface *now = heard->child(2);
        QVERIFY(QAccessible::uniqueId(now) != before);
        QCOMPARE(now->text(QAccessible::Name), QStringLiteral("c"));
        QCOMPARE(heard->childCount(), 3);
        QCOMPARE(heard->child(3), nullptr);
    }
};

QTEST_MAIN(TestColumnListView)

#include "tst_column_list_view.moc"

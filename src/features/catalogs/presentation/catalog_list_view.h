#pragma once

#include "ui/widgets/column_list_view.h"

#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

namespace ventora {

// One badge above a catalog item: a label source ("Código") and its value. The value is
// the service's data, shown as sent, unless `translateValue` makes it a source too ("Sim").
struct CatalogBadge {
    QString label;
    QString value;
    bool translateValue = false;

    friend bool operator==(const CatalogBadge &, const CatalogBadge &) = default;
};

// One item of a catalog as the screens show it: its badges, the code and the description
// exactly as the service sent them.
struct CatalogEntry {
    QString code;
    QString description;
    QList<CatalogBadge> badges;

    friend bool operator==(const CatalogEntry &, const CatalogEntry &) = default;
};

// The items of one catalog list. The display role is the code, so that typing a code
// jumps to it; the badges come translated into the current language.
class CatalogListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        codeRole = Qt::UserRole + 1,
        descriptionRole,
        // QStringList: each badge as shown, "Código: 17 01 01".
        badgesRole,
    };

    explicit CatalogListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QList<CatalogEntry> &entries() const { return _entries; }
    // Replaces every item (a reset: selection and current item go).
    void setEntries(QList<CatalogEntry> entries);
    // The language changed: the badges read anew, selection kept.
    void retranslate();

private:
    QList<CatalogEntry> _entries;
};

// Paints an item as a neutral card: a row of badges and the description below it, or, for
// `titleFirst`, the description as a bold title above the badges.
class CatalogItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class Emphasis { badgesFirst, titleFirst };

    explicit CatalogItemDelegate(Emphasis emphasis, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The height of the item at `index` laid out `width` wide, the gap below it included,
    // measured afresh; in a ColumnListView the list keeps it.
    int heightFor(const QModelIndex &index, int width, const QFont &font) const;

private:
    Emphasis _emphasis;
};

// A catalog list inside a screen's scrolling column. Arrow keys move, typing a code jumps
// to it, several rows can be selected, and Ctrl+C copies them as "code<TAB>description"
// lines.
class CatalogListView : public ColumnListView {
    Q_OBJECT

public:
    explicit CatalogListView(CatalogItemDelegate::Emphasis emphasis, QWidget *parent = nullptr);

    CatalogListModel *catalogModel() const { return _model; }
    // The selected rows in list order, one "code<TAB>description" line each; the current
    // row when none is selected.
    QString selectedText() const;

protected:
    int measure(const QModelIndex &index, int width) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    CatalogListModel *_model;
    CatalogItemDelegate *_delegate;
};

} // namespace ventora

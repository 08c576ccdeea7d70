#include "features/catalogs/presentation/catalog_list_view.h"

#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_metrics.h"
#include "ui/widgets/neutral_scaffold.h"
#include "ui/widgets/painted_text.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace ventora {

namespace {

// The item's geometry, in logical pixels.
constexpr int gapBelow = 8;
// Used by both heightFor and paint; a distance changed in only one of them would set the painted
// height apart from the measured one.
constexpr int paddingX = 16;
constexpr int paddingY = 14;
constexpr int partSpacing = 10;
constexpr int badgePaddingX = 10;
constexpr int badgePaddingY = 3;
constexpr int badgeSpacing = 8;
constexpr qreal badgeRadius = 8;

QFont withSize(QFont font, int pixelSize, QFont::Weight weight)
{
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QFont badgeFont(const QFont &base)
{
    return withSize(base, 12, QFont::Medium);
}

QFont descriptionFont(const QFont &base, CatalogItemDelegate::Emphasis emphasis)
{
    return emphasis == CatalogItemDelegate::Emphasis::titleFirst ? withSize(base, 16, QFont::Bold)
                                                                 : withSize(base, 14, QFont::Normal);
}

// Wraps at word boundaries, and inside a word only when it alone is wider than the line.
std::unique_ptr<QTextLayout> wrapped(const QString &text, const QFont &font, qreal width, qreal &height)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    height = 0;
    // Each line starts where the last one ended, and height ends as their sum: three lines of 17
    // give 51.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    return layout;
}

// Badges side by side, continued on a new line where the width runs out; a badge wider
// than the whole line is cut to it (and its text elided when painted).
QList<QRectF> badgeRects(const QStringList &badges, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    const qreal height = metrics.height() + 2 * badgePaddingY;
    QList<QRectF> rects;
    qreal x = 0;
    qreal y = 0;
    for (const QString &badge : badges) {
        const qreal badgeWidth = std::min(metrics.horizontalAdvance(badge) + 2 * badgePaddingX, width);
        // With 200 to fill, badges 120 and 90 wide do not share a line: x is 128 after the first,
        // 128 + 90 passes 200, so the second starts at x 0, one badge height plus 4 lower. Testing
        // x > 0 keeps a full-width badge from leaving an empty line above it.
        if (x > 0 && x + badgeWidth > width) {
            x = 0;
            y += height + badgeSpacing / 2.0;
        }
        rects.append(QRectF(x, y, badgeWidth, height));
        x += badgeWidth + badgeSpacing;
    }
    return rects;
}

qreal blockHeight(const QList<QRectF> &rects)
{
    // Badges are equally high and placed from top to bottom, so the last one marks the lower edge.
    return rects.isEmpty() ? 0 : rects.last().bottom();
}

QColor mixed(const QColor &base, const QColor &tint, qreal amount)
{
    // Moves each channel the given share of the way from base to tint: 0.8 towards 0.3 by 0.10
    // gives 0.75. The result is opaque, whatever alpha the two had.
    return QColor::fromRgbF(base.redF() + (tint.redF() - base.redF()) * amount,
                            base.greenF() + (tint.greenF() - base.greenF()) * amount,
                            base.blueF() + (tint.blueF() - base.blueF()) * amount);
}

PaintedText paintedBadge(const CatalogBadge &badge)
{
    return badge.translateValue ? PaintedText::labelledTranslated(badge.label, badge.value)
                                : PaintedText::labelled(badge.label, badge.value);
}

QList<PaintedText> paintedBadges(const CatalogEntry &entry)
{
    QList<PaintedText> badges;
    badges.reserve(entry.badges.size());
    for (const CatalogBadge &badge : entry.badges) {
        badges.append(paintedBadge(badge));
    }
    return badges;
}

// Everything a card paints: its badges, then the description.
QList<PaintedText> paintedCard(const CatalogEntry &entry)
{
    return paintedBadges(entry) << PaintedText::data(entry.description);
}

} // namespace

CatalogListModel::CatalogListModel(QObject *parent) : QAbstractListModel(parent) {}

int CatalogListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_entries.size());
}

QVariant CatalogListModel::data(const QModelIndex &index, int role) const
{
    // Rejects rows outside the list and indexes with a parent, so at() below gets a valid
    // position.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const CatalogEntry &entry = _entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case codeRole:
        return entry.code;
    case descriptionRole:
        return entry.description;
    case badgesRole:
        return paintedStrings(paintedBadges(entry));
    case paintedTextsRole:
        return QVariant::fromValue(paintedCard(entry));
    case Qt::AccessibleTextRole:
        return paintedStrings(paintedCard(entry)).join(QStringLiteral(", "));
    default:
        return {};
    }
}

void CatalogListModel::setEntries(QList<CatalogEntry> entries)
{
    // The same items (a search refused, the screen shown again) keep the selection.
    if (entries == _entries) {
        return;
    }
    beginResetModel();
    _entries = std::move(entries);
    endResetModel();
}

void CatalogListModel::retranslate()
{
    // The rows stay the same, so the selection survives, unlike in a reset; views still lay out
    // again, as translated badges may be wider or narrower.
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

CatalogItemDelegate::CatalogItemDelegate(Emphasis emphasis, QObject *parent)
    : QStyledItemDelegate(parent), _emphasis(emphasis)
{}

int CatalogItemDelegate::heightFor(const QModelIndex &index, int width, const QFont &font) const
{
    // At least 1, so a very narrow list still gives the line breaking a positive width.
    const qreal inner = std::max(1, width - 2 * paddingX);
    const QStringList badges = index.data(CatalogListModel::badgesRole).toStringList();
    const QString description = index.data(CatalogListModel::descriptionRole).toString();
    const qreal badgesHeight = blockHeight(badgeRects(badges, badgeFont(font), inner));
    qreal descriptionHeight = 0;
    if (!description.isEmpty()) {
        wrapped(description, descriptionFont(font, _emphasis), inner, descriptionHeight);
    }
    // The gap counts only between two parts that are both there. With badges 20.5 high and a
    // description of 33.2, 28 + 20.5 + 10 + 33.2 = 91.7 is rounded up to 92 so no fraction is cut,
    // and the 8 below the card make 100.
    const qreal between = badgesHeight > 0 && descriptionHeight > 0 ? partSpacing : 0;
    return static_cast<int>(std::ceil(2 * paddingY + badgesHeight + between + descriptionHeight)) + gapBelow;
}

QSize CatalogItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Items span the list's width; their height follows from it.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = view != nullptr ? view->viewport()->width() : option.rect.width();
    if (const auto *list = qobject_cast<const ColumnListView *>(view)) {
        return {width, list->heightOf(index.row())};
    }
    return {width, heightFor(index, width, option.font)};
}

void CatalogItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    // Judged by the surroundings: the list's own palette is see-through.
    const AppTheme &theme = AppStyle::current();
    const ColorScheme &scheme = theme.scheme();
    const NeutralColors neutral = theme.neutral();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const QRectF card = QRectF(option.rect).adjusted(1, 1, -1, -1 - gapBelow);
    QColor fill = selected ? mixed(neutral.card, scheme.primary, theme.isDark() ? 0.22 : 0.10) : neutral.card;
    painter->setPen(QPen(selected || focused ? scheme.primary : neutral.border, focused ? 2.0 : 1.0));
    painter->setBrush(fill);
    painter->drawRoundedRect(card, style_metrics::cardRadius, style_metrics::cardRadius);

    const qreal inner = std::max(1, option.rect.width() - 2 * paddingX);
    QPointF at(option.rect.left() + paddingX, option.rect.top() + paddingY);

    const QStringList badges = index.data(CatalogListModel::badgesRole).toStringList();
    const QString description = index.data(CatalogListModel::descriptionRole).toString();
    const QFont smallFont = badgeFont(option.font);
    const QList<QRectF> rects = badgeRects(badges, smallFont, inner);
    qreal descriptionHeight = 0;
    std::unique_ptr<QTextLayout> text;
    if (!description.isEmpty()) {
        text = wrapped(description, descriptionFont(option.font, _emphasis), inner, descriptionHeight);
    }
    const qreal between = !rects.isEmpty() && text ? partSpacing : 0;

    const auto paintBadges = [&](QPointF origin) {
        const QFontMetricsF metrics(smallFont);
        painter->setFont(smallFont);
        for (qsizetype badge = 0; badge < rects.size(); ++badge) {
            const QRectF rect = rects.at(badge).translated(origin);
            painter->setPen(Qt::NoPen);
            painter->setBrush(neutral.badge);
            painter->drawRoundedRect(rect, badgeRadius, badgeRadius);
            painter->setPen(scheme.onSurface);
            const QRectF textRect = rect.adjusted(badgePaddingX, 0, -badgePaddingX, 0);
            painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                              metrics.elidedText(badges.at(badge), Qt::ElideRight, textRect.width()));
        }
    };
    const auto paintText = [&](QPointF origin) {
        if (text) {
            painter->setPen(scheme.onSurface);
            text->draw(painter, origin);
        }
    };

    if (_emphasis == Emphasis::titleFirst) {
        paintText(at);
        paintBadges(at + QPointF(0, descriptionHeight + between));
    } else {
        paintBadges(at);
        paintText(at + QPointF(0, blockHeight(rects) + between));
    }
    painter->restore();
}

CatalogListView::CatalogListView(CatalogItemDelegate::Emphasis emphasis, QWidget *parent)
    : ColumnListView(parent), _model(new CatalogListModel(this)),
      _delegate(new CatalogItemDelegate(emphasis, this))
{
    setModel(_model);
    setItemDelegate(_delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    // The cards lie on the screen's own background.
    viewport()->setAutoFillBackground(false);
}

int CatalogListView::measure(const QModelIndex &index, int width) const
{
    return _delegate->heightFor(index, width, font());
}

QString CatalogListView::selectedText() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    // With nothing selected, the current card is copied. Selected rows are sorted below because
    // the selection model promises no order.
    if (rows.isEmpty() && currentIndex().isValid()) {
        rows.append(currentIndex());
    }
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &left, const QModelIndex &right) { return left.row() < right.row(); });
    QStringList lines;
    for (const QModelIndex &row : std::as_const(rows)) {
        // Code, tab, description: one line per card, which pastes as two columns into a table.
        lines.append(row.data(CatalogListModel::codeRole).toString() + QLatin1Char('\t') +
                     row.data(CatalogListModel::descriptionRole).toString());
    }
    return lines.join(QLatin1Char('\n'));
}

void CatalogListView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        const QString text = selectedText();
        if (!text.isEmpty()) {
            QGuiApplication::clipboard()->setText(text);
        }
        event->accept();
        return;
    }
    ColumnListView::keyPressEvent(event);
}

} // namespace ventora

#include "features/guides/presentation/guide_card_delegate.h"

#include "features/guides/presentation/guide_list_model.h"
#include "features/guides/presentation/wrapped_text.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_metrics.h"
#include "ui/widgets/column_list_view.h"
#include "ui/widgets/neutral_scaffold.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace ventora {

namespace {

constexpr int padding = 16;
constexpr int radius = style_metrics::cardRadius;
constexpr int badgePaddingX = 10;
constexpr int badgePaddingY = 4;
constexpr int badgeRadius = 8;
constexpr int arrowSize = 18;
constexpr int arrowSpacing = 4;

QFont sized(QFont font, int pixelSize, QFont::Weight weight)
{
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The colours of one paint pass. paint() fills this struct by position, so the order of the fields
// matters.
struct CardColors {
    QColor fill;
    QColor border;
    QColor text;
    QColor subdued;
    QColor badge;
    QColor action;
    QColor focus;
};

// Lays one card out from the top of `area`; paints it as well when a painter is given,
// so that what is measured is exactly what is drawn.
class CardLayout {
public:
    explicit CardLayout(const QFont &base)
        : _title(sized(base, 16, QFont::DemiBold)), _badge(sized(base, 12, QFont::Medium)),
          _line(sized(base, 14, QFont::Normal)), _action(sized(base, 14, QFont::Medium))
    {}

    // The card's height at `width`, its gap not included.
    int run(const GuideCardContent &card, const QRect &area, QPainter *painter = nullptr,
            const CardColors *colors = nullptr) const
    {
        // Kept at 1 or more, so a view without a width yet (0 - 32) still gives the text routines
        // a positive width.
        const int inner = std::max(1, area.width() - 2 * padding);
        const int left = area.left() + padding;
        int y = area.top() + padding;

        if (painter != nullptr) {
            painter->setPen(colors->text);
        }
        y += text(painter, card.title.text, _title, left, y, inner) + 8;

        const int badgeLimit = std::max(1, inner - 2 * badgePaddingX);
        // The badge hugs its text until the text must wrap. At an inner width of 268 the text may
        // take 248: one of 90 gives a badge 110 wide, while a longer one wraps and the badge fills
        // the 268.
        const int badgeText = std::min(badgeLimit, wrappedText::naturalWidth(card.badge.text, _badge));
        const int badgeHeight = wrappedText::height(card.badge.text, _badge, badgeText) + 2 * badgePaddingY;
        if (painter != nullptr) {
            // No outline around the badge; the pen must be set again before its text is drawn.
            painter->setPen(Qt::NoPen);
            painter->setBrush(colors->badge);
            painter->drawRoundedRect(QRectF(left, y, badgeText + 2 * badgePaddingX, badgeHeight), badgeRadius,
                                     badgeRadius);
            painter->setPen(colors->text);
            wrappedText::draw(*painter, QPointF(left + badgePaddingX, y + badgePaddingY), card.badge.text,
                              _badge, badgeText);
        }
        y += badgeHeight + 10;

        for (qsizetype index = 0; index < card.lines.size(); ++index) {
            if (painter != nullptr) {
                // The state line first, subdued; the guide's own data after it.
                painter->setPen(index == 0 ? colors->subdued : colors->text);
            }
            y += text(painter, card.lines.at(index).text, _line, left, y, inner) + 4;
        }
        // With the 4 after the last line this leaves 10 above the action; with no lines the
        // badge's 10 makes it 16.
        y += 6;

        // The arrow and its spacing are reserved first, so the text wraps at 246 when the inner
        // width is 268. The pair is right-aligned: with a left edge of 16 the arrow starts at 266,
        // and a text 80 wide at 182.
        const int actionWidth = std::min(std::max(1, inner - arrowSize - arrowSpacing),
                                         wrappedText::naturalWidth(card.action.text, _action));
        const int actionHeight =
            std::max(arrowSize, wrappedText::height(card.action.text, _action, actionWidth));
        if (painter != nullptr) {
            const int arrowLeft = left + inner - arrowSize;
            const int textLeft = arrowLeft - arrowSpacing - actionWidth;
            const int textHeight = wrappedText::height(card.action.text, _action, actionWidth);
            painter->setPen(colors->action);
            // Text and arrow are each centred in the taller one's height, so a text of 14 beside
            // the arrow of 18 starts 2 lower.
            wrappedText::draw(*painter, QPointF(textLeft, y + (actionHeight - textHeight) / 2.0),
                              card.action.text, _action, actionWidth);
            painter->setFont(iconFont(arrowSize));
            painter->drawText(QRect(arrowLeft, y + (actionHeight - arrowSize) / 2, arrowSize, arrowSize),
                              Qt::AlignCenter, iconText(icons::arrowForward));
        }
        y += actionHeight + padding;
        // Relative to the top of the area, so the result is the same wherever the card stands. The
        // area's own height is never read.
        return y - area.top();
    }

private:
    // Returns the height taken in both modes, so run() advances by the same steps whether it draws
    // or only measures.
    static int text(QPainter *painter, const QString &value, const QFont &font, int left, int top, int width)
    {
        if (painter != nullptr) {
            return wrappedText::draw(*painter, QPointF(left, top), value, font, width);
        }
        return wrappedText::height(value, font, width);
    }

    QFont _title;
    QFont _badge;
    QFont _line;
    QFont _action;
};

// Null for an invalid index and for an index of another model class, such as a proxy; callers then
// treat the row as having no guide.
const GuideListModel *modelOf(const QModelIndex &index)
{
    return qobject_cast<const GuideListModel *>(index.model());
}

// The view may ask for a size before the row has a rectangle; the viewport's width stands in then,
// and 0 when there is no view.
int rowWidth(const QStyleOptionViewItem &option)
{
    if (option.rect.width() > 0) {
        return option.rect.width();
    }
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    return view != nullptr ? view->viewport()->width() : 0;
}

// Scales the alpha the colour already has rather than replacing it: 0.5 becomes 0.19 when
// disabled.
QColor faded(QColor color, bool enabled)
{
    if (!enabled) {
        color.setAlphaF(color.alphaF() * 0.38F);
    }
    return color;
}

} // namespace

GuideCardDelegate::GuideCardDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

int GuideCardDelegate::rowHeight(const GuideCardContent &card, const QFont &font, int width)
{
    // The rectangle's height can be 0 because the layout reads only its position and width. A card
    // 150 high makes a row of 162.
    return CardLayout(font).run(card, QRect(0, 0, width, 0)) + gap;
}

QSize GuideCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const GuideListModel *model = modelOf(index);
    const std::shared_ptr<const GuideSummary> guide =
        model != nullptr ? model->guideAt(index.row()) : nullptr;
    if (!guide) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    const int width = rowWidth(option);
    if (const auto *list = qobject_cast<const ColumnListView *>(option.widget)) {
        return {width, list->heightOf(index.row())};
    }
    return {width, rowHeight(GuideCardContent::of(*guide), option.font, width)};
}

void GuideCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const GuideListModel *model = modelOf(index);
    const std::shared_ptr<const GuideSummary> guide =
        model != nullptr ? model->guideAt(index.row()) : nullptr;
    if (!guide) {
        return;
    }
    const AppTheme &theme = AppStyle::current();
    const ColorScheme &scheme = theme.scheme();
    const NeutralColors neutral = theme.neutral();
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    CardColors colors{neutral.card,
                      neutral.border,
                      faded(scheme.onSurface, enabled),
                      faded(neutral.subdued, enabled),
                      neutral.badge,
                      faded(scheme.primary, enabled),
                      scheme.primary};
    if (enabled && option.state.testFlag(QStyle::State_MouseOver)) {
        colors.fill = colors.fill.darker(theme.isDark() ? 90 : 103);
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(0, 0, 0, -gap);
    const QRectF frame = QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setBrush(colors.fill);
    painter->setPen(QPen(colors.border, 1));
    painter->drawRoundedRect(frame, radius, radius);
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(colors.focus, 2));
        painter->drawRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    }
    painter->setClipRect(card);
    CardLayout(option.font).run(GuideCardContent::of(*guide), card, painter, &colors);
    painter->restore();
}

} // namespace ventora

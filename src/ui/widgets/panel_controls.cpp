#include "ui/widgets/panel_controls.h"

#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/text.h"

#include <QLabel>
#include <algorithm>

namespace ventora {

PanelButton::PanelButton(const QString &source, Kind kind, std::optional<char32_t> icon,
                         IconPlacement placement, QWidget *parent)
    : TextButton(source, parent), _kind(kind), _icon(icon)
{
    // Buttons sharing a row grow to the row's height.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setIconSize(QSize(18, 18));
    switch (_kind) {
    case Kind::filled:
        break;
    case Kind::outlined:
        setProperty(style_properties::variant, style_properties::outlined);
        break;
    case Kind::text:
        setProperty(style_properties::variant, style_properties::text);
        break;
    case Kind::tonal:
        setProperty(style_properties::variant, style_properties::tonal);
        break;
    }
    if (_icon) {
        // Drawn in the caption's colour, which the style gives each kind.
        setIcon(materialIcon(*_icon));
    }
    // The style draws the icon on the reading side; a right-to-left button puts it last.
    if (placement == IconPlacement::trailing) {
        setLayoutDirection(Qt::RightToLeft);
    }
}

ButtonRowLayout::ButtonRowLayout(QWidget *parent) : QLayout(parent)
{
    // The measuring and placing below work without margins, so they rely on these staying zero.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(12);
}

ButtonRowLayout::~ButtonRowLayout()
{
    // The layout owns its items, not the widgets they wrap; those belong to their parent widget.
    qDeleteAll(_items);
}

void ButtonRowLayout::addItem(QLayoutItem *item)
{
    _items.append(item);
    invalidate();
}

QLayoutItem *ButtonRowLayout::itemAt(int index) const
{
    return index >= 0 && index < _items.size() ? _items.at(index) : nullptr;
}

// The caller owns the returned item. An index out of range gives null, which is how Qt's usual
// loop of taking items until none is left comes to an end.
QLayoutItem *ButtonRowLayout::takeAt(int index)
{
    if (index < 0 || index >= _items.size()) {
        return nullptr;
    }
    QLayoutItem *item = _items.takeAt(index);
    invalidate();
    return item;
}

// An item wrapping a hidden widget counts as empty, so a hidden button takes neither width nor a
// gap.
QList<QLayoutItem *> ButtonRowLayout::visibleItems() const
{
    QList<QLayoutItem *> visible;
    for (QLayoutItem *item : _items) {
        if (!item->isEmpty()) {
            visible.append(item);
        }
    }
    return visible;
}

int ButtonRowLayout::oneLineWidth() const
{
    const QList<QLayoutItem *> visible = visibleItems();
    int width = 0;
    for (const QLayoutItem *item : visible) {
        width += item->sizeHint().width();
    }
    // Hints of 100, 80 and 60 with spacing 12 give 240 + 24 = 264. With nothing visible the gap
    // count is held at 0 instead of -1.
    return width + spacing() * std::max<int>(0, static_cast<int>(visible.size()) - 1);
}

int ButtonRowLayout::lineHeight() const
{
    int height = 0;
    for (const QLayoutItem *item : visibleItems()) {
        height = std::max(height, item->sizeHint().height());
    }
    return height;
}

Qt::Orientations ButtonRowLayout::expandingDirections() const
{
    for (const QLayoutItem *item : _items) {
        if (item->expandingDirections() & Qt::Horizontal) {
            return Qt::Horizontal;
        }
    }
    return {};
}

QSize ButtonRowLayout::sizeHint() const
{
    return {oneLineWidth(), lineHeight()};
}

// Stacking is the narrowest arrangement, so the width is that of the widest single minimum, not
// the sum. The height is one line's; heightForWidth reports the taller stack.
QSize ButtonRowLayout::minimumSize() const
{
    int width = 0;
    for (const QLayoutItem *item : visibleItems()) {
        width = std::max(width, item->minimumSize().width());
    }
    return {width, lineHeight()};
}

// At least the one-line width gives one line's height; anything narrower gives the stack. Three
// buttons 36 high with spacing 12 then need 108 + 24 = 132.
int ButtonRowLayout::heightForWidth(int width) const
{
    const QList<QLayoutItem *> visible = visibleItems();
    if (width >= oneLineWidth()) {
        return lineHeight();
    }
    int height = 0;
    for (const QLayoutItem *item : visible) {
        height += item->sizeHint().height();
    }
    return height + spacing() * std::max<int>(0, static_cast<int>(visible.size()) - 1);
}

void ButtonRowLayout::setGeometry(const QRect &rect)
{
    // The base class stores the rectangle that geometry() returns.
    QLayout::setGeometry(rect);
    const QList<QLayoutItem *> visible = visibleItems();
    const bool oneLine = rect.width() >= oneLineWidth();
    const int height = lineHeight();
    // Buttons that expand share the width left over on the line, or take the whole
    // width once stacked.
    const auto expands = [](const QLayoutItem *item) {
        return bool(item->expandingDirections() & Qt::Horizontal);
    };
    const auto expanding = static_cast<int>(std::count_if(visible.cbegin(), visible.cend(), expands));
    // A stack has no spare width to share: there an expanding button takes the full width instead.
    int spare = oneLine ? rect.width() - oneLineWidth() : 0;
    int sharers = expanding;
    QPoint at = rect.topLeft();
    for (QLayoutItem *item : visible) {
        const QSize hint = item->sizeHint();
        if (oneLine) {
            int width = hint.width();
            if (expands(item) && sharers > 0) {
                // Dividing what is left by the sharers still to come loses no pixel to rounding: a
                // spare of 101 between two buttons gives 50, then 51.
                const int share = spare / sharers--;
                spare -= share;
                width += share;
            }
            item->setGeometry(QRect(at, QSize(width, height)));
            at.rx() += width + spacing();
        } else {
            // A button that does not expand keeps its hint, cut down to the row's width if that is
            // narrower.
            const int width = expands(item) ? rect.width() : std::min(hint.width(), rect.width());
            item->setGeometry(QRect(at, QSize(width, hint.height())));
            at.ry() += hint.height() + spacing();
        }
    }
}

Text *paragraphText(const QString &source, const QString &objectName, QWidget *parent, const QString &role)
{
    auto *label = new Text(source, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    if (!role.isEmpty()) {
        label->setProperty(style_properties::role, role);
    }
    return label;
}

Text *panelText(const QString &source, int pixelSize, QFont::Weight weight, QWidget *parent)
{
    auto *label = new Text(source, parent);
    // Starts from the label's current font, so the family and other traits stay as they were.
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

Glyph *panelIcon(char32_t icon, int pixelSize, QWidget *parent)
{
    auto *label = new Glyph(icon, parent);
    label->setFont(iconFont(pixelSize));
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

} // namespace ventora

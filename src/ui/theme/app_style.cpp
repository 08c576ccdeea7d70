#include "ui/theme/app_style.h"

#include "ui/theme/app_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/profile_accent.h"
#include "ui/theme/style_metrics.h"
#include "ui/theme/style_properties.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

namespace ventora {

namespace metrics = style_metrics;
namespace properties = style_properties;

namespace {

// Whether `widget` is one of ours rather than part of one of Qt's own dialogs (file,
// print, progress), which keep Fusion's look. Popups count by their owner.
bool ours(const QWidget *widget)
{
    for (const QWidget *at = widget; at != nullptr; at = at->parentWidget()) {
        if (at->isWindow() && qobject_cast<const QDialog *>(at) != nullptr) {
            return QByteArrayView(at->metaObject()->className()).startsWith("ventora::");
        }
    }
    return widget != nullptr;
}

template<typename T> const T *ourWidget(const QWidget *widget)
{
    const auto *typed = qobject_cast<const T *>(widget);
    return typed != nullptr && ours(widget) ? typed : nullptr;
}

bool hasValue(const QWidget *widget, const char *property, QLatin1StringView value)
{
    return widget->property(property).toString() == value;
}

enum class Variant { filled, outlined, tonal, text };

Variant variantOf(const QWidget *widget)
{
    if (hasValue(widget, properties::variant, properties::outlined)) {
        return Variant::outlined;
    }
    if (hasValue(widget, properties::variant, properties::tonal)) {
        return Variant::tonal;
    }
    if (hasValue(widget, properties::variant, properties::text)) {
        return Variant::text;
    }
    return Variant::filled;
}

bool enabled(const QStyleOption *option)
{
    return option->state.testFlag(QStyle::State_Enabled);
}

bool focused(const QStyleOption *option)
{
    return option->state.testFlag(QStyle::State_HasFocus) && enabled(option);
}

bool hovered(const QStyleOption *option)
{
    return option->state.testFlag(QStyle::State_MouseOver) && enabled(option);
}

bool pressed(const QStyleOption *option)
{
    return option->state.testFlag(QStyle::State_Sunken) && enabled(option);
}

// A rounded outline `width` thick lying inside `rect`.
void drawRing(QPainter *painter, const QRect &rect, int radius, const QColor &color, int width)
{
    const qreal inset = width / 2.0;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(color, width));
    painter->drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), radius - inset,
                             radius - inset);
}

void fillRounded(QPainter *painter, const QRect &rect, int radius, const QColor &color)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawRoundedRect(QRectF(rect), radius, radius);
}

struct ButtonLook {
    QColor fill;
    QColor text;
    QColor border;
    QColor focus;
};

ButtonLook buttonLook(Variant variant, const QStyleOption *option, const ColorScheme &scheme, bool dark)
{
    const QPalette &palette = option->palette;
    const QColor disabledText = withOpacity(scheme.onSurface, metrics::disabledTextOpacity);
    const QColor disabledFill = withOpacity(scheme.onSurface, metrics::disabledFillOpacity);
    const QColor veil = withOpacity(scheme.primary, hovered(option) ? metrics::hoverOpacity : 0.0F);
    switch (variant) {
    case Variant::filled:
        if (!enabled(option)) {
            return {disabledFill, disabledText, Qt::transparent, scheme.onSurface};
        }
        return {hovered(option) || pressed(option) ? scheme.primary.lighter(dark ? 90 : 115) : scheme.primary,
                scheme.onPrimary, Qt::transparent, scheme.onSurface};
    case Variant::outlined:
        if (!enabled(option)) {
            return {Qt::transparent, disabledText, palette.color(QPalette::Disabled, QPalette::Dark),
                    scheme.onSurface};
        }
        // A toggle that is on takes the selected look of a segmented button.
        if (option->state.testFlag(QStyle::State_On)) {
            return {hovered(option) || pressed(option) ? scheme.secondaryContainer.darker(108)
                                                       : scheme.secondaryContainer,
                    scheme.onSecondaryContainer, palette.color(QPalette::Active, QPalette::Dark),
                    scheme.primary};
        }
        return {veil, scheme.primary, palette.color(QPalette::Active, QPalette::Dark), scheme.primary};
    case Variant::tonal:
        if (!enabled(option)) {
            return {disabledFill, disabledText, Qt::transparent, scheme.onSurface};
        }
        return {hovered(option) || pressed(option) ? scheme.secondaryContainer.darker(108)
                                                   : scheme.secondaryContainer,
                scheme.onSecondaryContainer, Qt::transparent, scheme.onSecondaryContainer};
    case Variant::text:
        if (!enabled(option)) {
            return {Qt::transparent, disabledText, Qt::transparent, scheme.onSurface};
        }
        return {veil, scheme.primary, Qt::transparent, scheme.primary};
    }
    return {};
}

// The look of fields and combo boxes: a filled rounded box whose border thickens and takes
// the brand colour with the focus, or the error colour when the value is wrong.
void drawField(QPainter *painter, const QStyleOption *option, const QWidget *widget,
               const ColorScheme &scheme)
{
    const QPalette &palette = option->palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    fillRounded(painter, option->rect, metrics::fieldRadius, palette.color(QPalette::Base));
    if (widget != nullptr && widget->property(properties::invalid).toBool()) {
        drawRing(painter, option->rect, metrics::fieldRadius, scheme.error, metrics::focusBorder);
    } else if (focused(option)) {
        drawRing(painter, option->rect, metrics::fieldRadius, scheme.primary, metrics::focusBorder);
    } else {
        drawRing(painter, option->rect, metrics::fieldRadius,
                 palette.color(enabled(option) ? QPalette::Active : QPalette::Disabled, QPalette::Mid),
                 metrics::border);
    }
    painter->restore();
}

void drawGlyph(QPainter *painter, const QRect &rect, char32_t glyph, int size, const QColor &color)
{
    painter->save();
    painter->setFont(iconFont(size));
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignCenter, iconText(glyph));
    painter->restore();
}

bool isCard(const QWidget *widget)
{
    return widget->property(properties::card).toBool() && ours(widget);
}

// Where a menu entry's caption starts.
int leftPadding(const QStyleOptionMenuItem &item)
{
    return metrics::menuItemLeftPadding + (item.menuHasCheckableItems ? metrics::menuCheckRoom : 0);
}

// The month bar of Qt's calendar, a private child of it.
bool calendarBar(const QWidget *widget)
{
    return widget != nullptr && widget->objectName() == QLatin1String("qt_calendar_navigationbar");
}

bool insideComboPopup(const QWidget *widget)
{
    for (const QWidget *at = widget; at != nullptr; at = at->parentWidget()) {
        if (qobject_cast<const QComboBox *>(at) != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace

AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), _theme(&AppTheme::light())
{}

void AppStyle::install()
{
    if (qobject_cast<AppStyle *>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new AppStyle);
    }
}

void AppStyle::apply(const AppTheme &theme)
{
    install();
    auto *style = qobject_cast<AppStyle *>(QApplication::style());
    style->_theme = &theme;
    // The application's palette first: setting it drops the palettes of classes.
    QApplication::setPalette(theme.palette());
    const QPalette neutral = theme.neutralPalette();
    for (const char *neutralClass :
         {"ventora::NeutralScaffold", "ventora::NeutralPanel", "ventora::ProfileMenuCard"}) {
        QApplication::setPalette(neutral, neutralClass);
    }
}

const AppTheme &AppStyle::current()
{
    const auto *style = qobject_cast<const AppStyle *>(QApplication::style());
    return style != nullptr ? style->theme() : AppTheme::light();
}

void AppStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (calendarBar(widget)) {
        // Qt fills it in the selection colour, which leaves the month unreadable in the
        // dark theme; it is drawn in the container colour instead.
        widget->setAutoFillBackground(false);
        widget->installEventFilter(this);
    }
    if (ourWidget<QPushButton>(widget) != nullptr) {
        QFont font = widget->font();
        font.setWeight(QFont::Medium);
        widget->setFont(font);
    }
    if (auto *frame = qobject_cast<QFrame *>(widget); frame != nullptr && isCard(frame)) {
        // Its border takes room inside it, as a frame's does.
        frame->setFrameShape(QFrame::StyledPanel);
    }
    if (ourWidget<QPushButton>(widget) != nullptr || ourWidget<QToolButton>(widget) != nullptr ||
        ourWidget<QComboBox>(widget) != nullptr || ourWidget<QCheckBox>(widget) != nullptr ||
        ourWidget<QMenu>(widget) != nullptr) {
        widget->setAttribute(Qt::WA_Hover);
    }
}

void AppStyle::unpolish(QWidget *widget)
{
    if (calendarBar(widget)) {
        widget->removeEventFilter(this);
        widget->setAutoFillBackground(true);
    }
    if (ourWidget<QPushButton>(widget) != nullptr) {
        widget->setFont(QFont());
    }
    QProxyStyle::unpolish(widget);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const ColorScheme &scheme = _theme->scheme();
    const QPalette &palette = option->palette;
    switch (element) {
    case PE_PanelLineEdit:
        // The line edit of a combo box or a spin box lies inside their frames.
        if (ourWidget<QLineEdit>(widget) != nullptr &&
            qobject_cast<const QComboBox *>(widget->parentWidget()) == nullptr &&
            qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()) == nullptr) {
            drawField(painter, option, widget, scheme);
            return;
        }
        break;
    case PE_FrameLineEdit:
        if (ourWidget<QLineEdit>(widget) != nullptr) {
            return;
        }
        break;
    case PE_IndicatorCheckBox:
        if (ourWidget<QCheckBox>(widget) != nullptr) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            const QRect box = option->rect;
            const bool checked = option->state.testFlag(State_On);
            const QColor border = !enabled(option)
                                      ? withOpacity(scheme.onSurface, metrics::disabledFillOpacity)
                                  : checked || focused(option) ? scheme.primary
                                                               : palette.color(QPalette::Mid);
            if (checked) {
                fillRounded(painter, box, metrics::checkBoxRadius, border);
                drawGlyph(painter, box.adjusted(2, 2, -2, -2), icons::check, box.height() - 4,
                          enabled(option) ? scheme.onPrimary : palette.color(QPalette::Base));
            } else {
                drawRing(painter, box, metrics::checkBoxRadius, border, metrics::focusBorder);
            }
            painter->restore();
            return;
        }
        break;
    case PE_FrameFocusRect:
        // Our controls show the focus in their own border.
        if (ours(widget) && (qobject_cast<const QCheckBox *>(widget) != nullptr ||
                             qobject_cast<const QPushButton *>(widget) != nullptr ||
                             qobject_cast<const QToolButton *>(widget) != nullptr ||
                             qobject_cast<const QComboBox *>(widget) != nullptr)) {
            return;
        }
        break;
    case PE_PanelMenu:
    case PE_FrameMenu:
        if (ourWidget<QMenu>(widget) != nullptr) {
            painter->save();
            painter->fillRect(option->rect, palette.color(QPalette::Base));
            painter->setPen(palette.color(QPalette::Midlight));
            painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
            return;
        }
        break;
    case PE_PanelTipLabel:
        painter->fillRect(option->rect, palette.color(QPalette::ToolTipBase));
        return;
    case PE_IndicatorArrowDown:
        if (ourWidget<QToolButton>(widget) != nullptr) {
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
    const ColorScheme &scheme = _theme->scheme();
    const IconPalette icons(option->palette);
    switch (element) {
    case CE_PushButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            button != nullptr && ourWidget<QPushButton>(widget) != nullptr) {
            const ButtonLook look = buttonLook(variantOf(widget), option, scheme, _theme->isDark());
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            // With the focus, the fill draws back behind a gap of the ground inside the
            // ring, so that the ring stands out from whatever the button is filled with. A
            // button drawn disabled that keeps the focus (one unavailable for a reason)
            // shows its ring too.
            const bool ring = option->state.testFlag(State_HasFocus);
            const int inset = ring ? 2 * metrics::focusBorder : metrics::border;
            fillRounded(painter, option->rect.adjusted(inset, inset, -inset, -inset),
                        metrics::buttonRadius - inset, look.fill);
            if (ring) {
                drawRing(painter, option->rect, metrics::buttonRadius, look.focus, metrics::focusBorder);
            } else if (look.border.alpha() > 0) {
                drawRing(painter, option->rect, metrics::buttonRadius, look.border, metrics::border);
            }
            painter->restore();
            QStyleOptionButton label = *button;
            label.palette.setColor(QPalette::ButtonText, look.text);
            label.rect = option->rect.adjusted(metrics::focusBorder, metrics::focusBorder,
                                               -metrics::focusBorder, -metrics::focusBorder);
            const IconPalette labelIcons(label.palette);
            QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
            return;
        }
        break;
    case CE_ShapedFrame:
        if (widget != nullptr && ours(widget)) {
            const QPalette &palette = option->palette;
            if (isCard(widget)) {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                fillRounded(painter, option->rect, metrics::cardRadius, palette.color(QPalette::Base));
                drawRing(painter, option->rect, metrics::cardRadius, palette.color(QPalette::Midlight),
                         metrics::border);
                painter->restore();
                return;
            }
            const QString surface = widget->property(properties::surface).toString();
            if (!surface.isEmpty()) {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                if (surface == (properties::inverse)) {
                    fillRounded(painter, option->rect, metrics::inverseRadius,
                                palette.color(QPalette::ToolTipBase));
                } else if (surface == (properties::chip)) {
                    drawRing(painter, option->rect, metrics::pillRadius, palette.color(QPalette::Mid),
                             metrics::border);
                } else if (surface == (properties::tag)) {
                    fillRounded(painter, option->rect, metrics::pillRadius, scheme.primaryContainer);
                }
                painter->restore();
                return;
            }
            if (qobject_cast<const QScrollArea *>(widget) != nullptr) {
                return;
            }
        }
        break;
    case CE_MenuItem:
        // Separators are Fusion's own.
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            item != nullptr && item->menuItemType != QStyleOptionMenuItem::Separator &&
            ourWidget<QMenu>(widget) != nullptr) {
            const QPalette &palette = option->palette;
            painter->save();
            const bool itemEnabled = enabled(option);
            painter->fillRect(option->rect, palette.color(QPalette::Base));
            if (option->state.testFlag(State_Selected) && itemEnabled) {
                painter->fillRect(option->rect, withOpacity(scheme.onSurface, metrics::hoverOpacity));
            }
            const QColor text = itemEnabled ? scheme.onSurface : scheme.onSurfaceVariant;
            if (item->checked) {
                const int size = option->fontMetrics.height();
                const QRect mark(option->rect.left() + metrics::menuCheckLeft,
                                 option->rect.center().y() - size / 2 + 1, size, size);
                drawGlyph(painter, mark, icons::check, size, text);
            }
            const QRect textRect =
                option->rect.adjusted(leftPadding(*item), 0, -metrics::menuItemRightPadding, 0);
            QString caption = item->text;
            QString shortcut;
            if (const qsizetype tab = caption.indexOf(u'\t'); tab >= 0) {
                shortcut = caption.mid(tab + 1);
                caption.truncate(tab);
            }
            painter->setFont(item->font);
            painter->setPen(text);
            const int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
            painter->drawText(visualRect(option->direction, option->rect, textRect), flags | Qt::AlignLeft,
                              caption);
            if (!shortcut.isEmpty()) {
                painter->drawText(visualRect(option->direction, option->rect, textRect),
                                  flags | Qt::AlignRight, shortcut);
            }
            painter->restore();
            return;
        }
        break;
    case CE_ItemViewItem:
        // The selected entry of a combo box's list in the container colours.
        if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
            item != nullptr && ours(widget) && insideComboPopup(widget)) {
            QStyleOptionViewItem tonal = *item;
            tonal.palette.setColor(QPalette::Highlight, scheme.primaryContainer);
            tonal.palette.setColor(QPalette::HighlightedText, scheme.onPrimaryContainer);
            QProxyStyle::drawControl(element, &tonal, painter, widget);
            return;
        }
        break;
    case CE_ProgressBarGroove:
        if (ourWidget<QProgressBar>(widget) != nullptr) {
            painter->fillRect(option->rect, scheme.primaryContainer);
            return;
        }
        break;
    case CE_ProgressBarContents:
        if (const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
            bar != nullptr && ourWidget<QProgressBar>(widget) != nullptr) {
            QRect chunk = option->rect;
            if (bar->maximum > bar->minimum) {
                const double done = double(bar->progress - bar->minimum) / (bar->maximum - bar->minimum);
                chunk.setWidth(qRound(chunk.width() * std::clamp(done, 0.0, 1.0)));
            }
            painter->fillRect(visualRect(option->direction, option->rect, chunk), scheme.primary);
            return;
        }
        break;
    case CE_ProgressBarLabel:
        if (ourWidget<QProgressBar>(widget) != nullptr) {
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                  QPainter *painter, const QWidget *widget) const
{
    const ColorScheme &scheme = _theme->scheme();
    const IconPalette icons(option->palette);
    switch (control) {
    case CC_ComboBox:
        if (ourWidget<QComboBox>(widget) != nullptr) {
            drawField(painter, option, widget, scheme);
            const QRect arrow = subControlRect(control, option, SC_ComboBoxArrow, widget);
            drawGlyph(painter, arrow, icons::arrowDropDown, metrics::comboArrowSize,
                      option->palette.color(enabled(option) ? QPalette::Active : QPalette::Disabled,
                                            QPalette::PlaceholderText));
            return;
        }
        break;
    case CC_ToolButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
            button != nullptr && ourWidget<QToolButton>(widget) != nullptr) {
            const int radius = std::min(option->rect.width(), option->rect.height()) / 2;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            if (hovered(option) || pressed(option)) {
                fillRounded(painter, option->rect, radius,
                            withOpacity(scheme.onSurface,
                                        pressed(option) ? 2 * metrics::hoverOpacity : metrics::hoverOpacity));
            }
            if (focused(option)) {
                drawRing(painter, option->rect, radius, scheme.primary, metrics::focusBorder);
            }
            painter->restore();
            QStyleOptionToolButton label = *button;
            if (calendarBar(widget->parentWidget())) {
                label.palette.setColor(QPalette::ButtonText, scheme.onPrimaryContainer);
            }
            const IconPalette labelIcons(label.palette);
            label.features &= ~(QStyleOptionToolButton::Menu | QStyleOptionToolButton::HasMenu);
            label.state &= ~(State_Sunken | State_MouseOver);
            QProxyStyle::drawControl(CE_ToolButtonLabel, &label, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void AppStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                            bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    // A label's role names its colour; the error colour is the theme's, as no role holds it.
    if (const auto *label = qobject_cast<const QLabel *>(dynamic_cast<const QWidget *>(painter->device()));
        label != nullptr && textRole == label->foregroundRole()) {
        const QString role = label->property(properties::role).toString();
        const QVariant accent = label->property(properties::accent);
        const bool error = role == properties::error;
        if (error || role == properties::container || accent.isValid()) {
            const ColorScheme &scheme = _theme->scheme();
            const QColor color =
                accent.isValid()
                    ? profileAccent(static_cast<AuthorizedProfile>(accent.toInt()), _theme->isDark())
                : error ? scheme.error
                        : scheme.onPrimaryContainer;
            QPalette themed = palette;
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                themed.setColor(group, textRole, color);
            }
            QProxyStyle::drawItemText(painter, rect, flags, themed, enabled, text, textRole);
            return;
        }
        if (role == properties::subdued) {
            textRole = QPalette::PlaceholderText;
        } else if (role == properties::primary) {
            textRole = QPalette::Link;
        }
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                 const QWidget *widget) const
{
    switch (type) {
    case CT_PushButton:
        if (ourWidget<QPushButton>(widget) != nullptr) {
            const Variant variant = variantOf(widget);
            const int padding =
                variant == Variant::text ? metrics::textButtonPadding : metrics::buttonPadding;
            const int height = variant == Variant::text ? metrics::textButtonHeight : metrics::buttonHeight;
            QSize size(contentsSize.width() + 2 * (padding + metrics::focusBorder),
                       std::max(height, contentsSize.height() + 2 * metrics::focusBorder));
            if (variant == Variant::outlined) {
                size.setWidth(std::max(size.width(), metrics::outlinedButtonMinimumWidth));
            }
            return size;
        }
        break;
    case CT_LineEdit:
        if (ourWidget<QLineEdit>(widget) != nullptr &&
            qobject_cast<const QComboBox *>(widget->parentWidget()) == nullptr) {
            return {contentsSize.width() + 2 * (metrics::fieldPadding + metrics::border),
                    std::max(metrics::fieldHeight, contentsSize.height() + 2 * metrics::border)};
        }
        break;
    case CT_ComboBox:
        if (ourWidget<QComboBox>(widget) != nullptr) {
            return {contentsSize.width() + 2 * (metrics::fieldPadding + metrics::border) +
                        metrics::comboArrowWidth,
                    std::max(metrics::fieldHeight, contentsSize.height() + 2 * metrics::border)};
        }
        break;
    case CT_CheckBox:
        if (ourWidget<QCheckBox>(widget) != nullptr) {
            const int spacing = pixelMetric(PM_CheckBoxLabelSpacing, option, widget);
            return {metrics::checkBoxSize + spacing + contentsSize.width(),
                    std::max(metrics::checkBoxSize, contentsSize.height())};
        }
        break;
    case CT_ToolButton:
        if (ourWidget<QToolButton>(widget) != nullptr) {
            const int room = 2 * metrics::toolButtonPadding + metrics::toolButtonExtra;
            return contentsSize + QSize(room, room);
        }
        break;
    case CT_MenuItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            item != nullptr && item->menuItemType != QStyleOptionMenuItem::Separator &&
            ourWidget<QMenu>(widget) != nullptr) {
            return {contentsSize.width() + leftPadding(*item) + metrics::menuItemRightPadding,
                    contentsSize.height() + 2 * metrics::menuItemVerticalPadding};
        }
        break;
    case CT_ProgressBar:
        if (ourWidget<QProgressBar>(widget) != nullptr &&
            widget->metaObject() == &QProgressBar::staticMetaObject) {
            return {contentsSize.width(), metrics::progressBarHeight};
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

QRect AppStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    switch (element) {
    case SE_LineEditContents:
        if (ourWidget<QLineEdit>(widget) != nullptr &&
            qobject_cast<const QComboBox *>(widget->parentWidget()) == nullptr) {
            const int inset = metrics::fieldPadding + metrics::border;
            return option->rect.adjusted(inset, metrics::border, -inset, -metrics::border);
        }
        break;
    case SE_ProgressBarGroove:
    case SE_ProgressBarContents:
        if (ourWidget<QProgressBar>(widget) != nullptr) {
            return option->rect;
        }
        break;
    case SE_ProgressBarLabel:
        if (ourWidget<QProgressBar>(widget) != nullptr) {
            return {};
        }
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect AppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                               SubControl subControl, const QWidget *widget) const
{
    if (control == CC_ComboBox && ourWidget<QComboBox>(widget) != nullptr) {
        const QRect rect = option->rect;
        QRect area;
        switch (subControl) {
        case SC_ComboBoxArrow:
            area = QRect(rect.right() - metrics::comboArrowWidth - metrics::border + 1, rect.top(),
                         metrics::comboArrowWidth, rect.height());
            break;
        case SC_ComboBoxEditField:
            area = rect.adjusted(metrics::fieldPadding + metrics::border, metrics::border,
                                 -(metrics::comboArrowWidth + metrics::border), -metrics::border);
            break;
        case SC_ComboBoxFrame:
        case SC_ComboBoxListBoxPopup:
            area = rect;
            break;
        default:
            return QProxyStyle::subControlRect(control, option, subControl, widget);
        }
        return visualRect(option->direction, rect, area);
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        if (ourWidget<QCheckBox>(widget) != nullptr) {
            return metrics::checkBoxSize;
        }
        break;
    case PM_DefaultFrameWidth:
        if (ourWidget<QScrollArea>(widget) != nullptr) {
            return 0;
        }
        if (widget != nullptr && isCard(widget)) {
            return metrics::border;
        }
        break;
    case PM_MenuPanelWidth:
        if (ourWidget<QMenu>(widget) != nullptr) {
            return metrics::border;
        }
        break;
    case PM_MenuVMargin:
        if (ourWidget<QMenu>(widget) != nullptr) {
            return metrics::menuVerticalMargin;
        }
        break;
    case PM_MenuHMargin:
        if (ourWidget<QMenu>(widget) != nullptr) {
            return 0;
        }
        break;
    case PM_MenuButtonIndicator:
        if (ourWidget<QToolButton>(widget) != nullptr) {
            return 0;
        }
        break;
    case PM_ToolTipLabelFrameWidth:
        return metrics::toolTipPadding;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

bool AppStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        auto *bar = static_cast<QWidget *>(watched);
        QPainter painter(bar);
        painter.fillRect(bar->rect(), _theme->scheme().primaryContainer);
    }
    return QProxyStyle::eventFilter(watched, event);
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                        QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
        // A plain list under the box rather than a menu over it.
        if (ourWidget<QComboBox>(widget) != nullptr) {
            return 0;
        }
        break;
    case SH_LineEdit_PasswordCharacter:
        // A bullet, which every font of ours has.
        if (ourWidget<QLineEdit>(widget) != nullptr) {
            return 0x2022;
        }
        break;
    case SH_ToolTip_Mask:
        return 0;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace ventora

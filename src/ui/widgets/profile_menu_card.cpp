#include "ui/widgets/profile_menu_card.h"

#include "core/settings/settings_controller.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/profile_accent.h"
#include "ui/theme/style_metrics.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ventora {

namespace {
constexpr int plainRadius = style_metrics::cardRadius;
constexpr int subtitleRadius = 20;
constexpr int tileRadius = 12;
} // namespace

ProfileMenuCard::ProfileMenuCard(const QString &title, char32_t icon, std::function<void()> onTap,
                                 Options options, QWidget *parent)
    : QAbstractButton(parent), _options(std::move(options)), _icon(icon), _leading(new Glyph(icon, this)),
      _title(new Text(title, this)), _trailing(new Glyph(0, this))
{
    setObjectName(QStringLiteral("profile_menu_card"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (onTap) {
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
    }
    _title->setWordWrap(true);
    _title->setObjectName(QStringLiteral("profile_menu_card_title"));
    _leading->setAlignment(Qt::AlignCenter);
    _trailing->setAlignment(Qt::AlignCenter);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(16);
    if (hasSubtitle()) {
        const bool large = _options.highlighted;
        row->setContentsMargins(large ? 20 : 16, large ? 20 : 14, 16, large ? 20 : 14);
        _tile = _leading;
        _tile->setObjectName(QStringLiteral("profile_menu_card_tile"));
        _tile->setFixedSize(large ? 60 : 44, large ? 60 : 44);
        _tile->setFont(iconFont(large ? 32 : 24));
        _subtitle = new Text(*_options.subtitle, this);
        _subtitle->setObjectName(QStringLiteral("profile_menu_card_subtitle"));
        _subtitle->setWordWrap(true);
        QFont titleFont = _title->font();
        titleFont.setBold(true);
        titleFont.setPixelSize(large ? 20 : 16);
        _title->setFont(titleFont);
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(_title);
        column->addWidget(_subtitle);
        if (_options.detail) {
            _detail = new Text(QString(), this);
            if (_options.detailIsData) {
                _detail->setVerbatim(*_options.detail);
            } else {
                _detail->setSource(*_options.detail);
            }
            _detail->setObjectName(QStringLiteral("profile_menu_card_detail"));
            _detail->setWordWrap(true);
            QFont detailFont = _detail->font();
            detailFont.setPixelSize(12);
            detailFont.setWeight(QFont::Medium);
            _detail->setFont(detailFont);
            column->addWidget(_detail);
        }
        row->addWidget(_tile, 0, Qt::AlignVCenter);
        row->addLayout(column, 1);
        _trailing->setIcon(icons::arrowForward);
    } else {
        row->setContentsMargins(16, 14, 16, 14);
        _leading->setFont(iconFont(24));
        _leading->setFixedSize(28, 28);
        QFont titleFont = _title->font();
        titleFont.setPixelSize(16);
        _title->setFont(titleFont);
        row->addWidget(_leading, 0, Qt::AlignVCenter);
        row->addWidget(_title, 1);
        _trailing->setIcon(icons::chevronRight);
    }
    if (_options.trailingIcon) {
        _trailing->setIcon(*_options.trailingIcon);
    }
    if (_options.titleIsData) {
        _title->setVerbatim(title);
        // Its accessible name is the service's text too.
        setProperty("serviceData", true);
    }
    _trailing->setFont(iconFont(22));
    _trailing->setFixedSize(24, 24);
    // The accent labels take the profile's colour in the theme drawn, or the primary one.
    const auto accented = [this](QLabel *label) {
        if (_options.accentProfile) {
            label->setProperty(style_properties::accent, static_cast<int>(*_options.accentProfile));
        } else {
            label->setProperty(style_properties::role, style_properties::primary);
        }
    };
    if (hasSubtitle()) {
        accented(_tile);
        _subtitle->setProperty(style_properties::role, style_properties::subdued);
        if (_detail != nullptr) {
            accented(_detail);
        }
    } else {
        _leading->setProperty(style_properties::role, style_properties::primary);
    }
    _trailing->setProperty(style_properties::role, style_properties::subdued);
    row->addWidget(_trailing, 0, Qt::AlignVCenter);
    for (QWidget *child : findChildren<QWidget *>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(&SettingsController::instance(), &SettingsController::languageChanged, this,
            &ProfileMenuCard::retranslate);
    retranslate();
}

QSize ProfileMenuCard::sizeHint() const
{
    const QSize hint = QAbstractButton::sizeHint().expandedTo(layout()->sizeHint());
    // The height is worked out for the width returned, as the texts wrap: a hint 180 wide becomes
    // 240, with the height the layout needs at 240.
    return {std::max(hint.width(), 240), heightForWidth(std::max(hint.width(), 240))};
}

QSize ProfileMenuCard::minimumSizeHint() const
{
    return layout()->minimumSize();
}

int ProfileMenuCard::heightForWidth(int width) const
{
    // The layout's height includes its margins. It depends on the width only while some child
    // wraps; otherwise the plain hint serves.
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                         : layout()->sizeHint().height();
}

QColor ProfileMenuCard::accentColor() const
{
    const AppTheme &theme = AppStyle::current();
    return _options.accentProfile ? profileAccent(*_options.accentProfile, theme.isDark())
                                  : theme.scheme().primary;
}

QColor ProfileMenuCard::borderColor() const
{
    const AppTheme &theme = AppStyle::current();
    if (!hasSubtitle()) {
        return theme.scheme().outlineVariant;
    }
    if (_options.highlighted) {
        QColor accent = accentColor();
        accent.setAlphaF(0.25F);
        return accent;
    }
    return theme.isDark() ? QColor::fromRgb(0x5F6368) : QColor::fromRgb(0xDDE0E3);
}

void ProfileMenuCard::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = AppStyle::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int radius = hasSubtitle() ? subtitleRadius : plainRadius;
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = hasSubtitle() ? (theme.isDark() ? QColor::fromRgb(0x24282B) : QColor::fromRgb(0xFFFFFF))
                                : theme.scheme().surface;
    if (isDown()) {
        fill = fill.darker(theme.isDark() ? 80 : 106);
    } else if (underMouse()) {
        fill = fill.darker(theme.isDark() ? 90 : 103);
    }
    painter.setBrush(fill);
    painter.setPen(QPen(borderColor(), 1));
    painter.drawRoundedRect(frame, radius, radius);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme.scheme().primary, 2));
        painter.drawRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    }
    if (_tile != nullptr) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.isDark() ? QColor::fromRgb(0x33383C) : QColor::fromRgb(0xF2F3F4));
        painter.drawRoundedRect(QRectF(_tile->geometry()), tileRadius, tileRadius);
    }
}

void ProfileMenuCard::retranslate()
{
    // The service's own name for a context (the site, the fleet) tells two cards of one
    // profile apart: it belongs in the name, which is what a reader says first and alone.
    const bool named = _detail != nullptr && _options.detailIsData;
    QString name = _title->text();
    if (named) {
        // Without saying the profile twice when the service's name starts with it.
        name = _detail->text().startsWith(name) ? _detail->text() : name + QStringLiteral(", ") + _detail->text();
    }
    setAccessibleName(name);
    QString description = _subtitle != nullptr ? _subtitle->text() : QString();
    if (_detail != nullptr && !named) {
        description += QLatin1Char('\n') + _detail->text();
    }
    setAccessibleDescription(description);
    setText(_title->text());
}

} // namespace ventora

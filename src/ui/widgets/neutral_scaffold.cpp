#include "ui/widgets/neutral_scaffold.h"

#include "ui/theme/app_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ventora {

namespace {

bool themeEvent(const QEvent *event)
{
    return event->type() == QEvent::PaletteChange;
}

} // namespace

NeutralColors NeutralColors::forDark(bool dark)
{
    if (dark) {
        return {QColor::fromRgb(0x111315), QColor::fromRgb(0x1F2225), QColor::fromRgb(0x3C4146),
                QColor::fromRgb(0x1F2225), QColor::fromRgb(0xEEEEEE), QColor::fromRgb(0x2C3034),
                QColor::fromRgb(0xA9AEB3)};
    }
    return {QColor::fromRgb(0xF6F7F8), QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0xDDE0E3),
            QColor::fromRgb(0xFFFFFF), QColor::fromRgb(0x4A4F55), QColor::fromRgb(0xF2F3F4),
            QColor::fromRgb(0x5F6368)};
}

NeutralScaffold::NeutralScaffold(QWidget *appBar, QWidget *body, QWidget *parent)
    : QWidget(parent), _appBar(appBar), _body(body)
{
    setObjectName(QStringLiteral("neutral_scaffold"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (_appBar != nullptr) {
        layout->addWidget(_appBar);
    }
    if (_body != nullptr) {
        layout->addWidget(_body, 1);
    }
    applyTheme();
}

void NeutralScaffold::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (themeEvent(event) && !_applying) {
        applyTheme();
    }
}

void NeutralScaffold::applyTheme()
{
    _applying = true;
    const AppTheme &theme = AppTheme::of(this);
    const ColorScheme &scheme = theme.scheme();
    const NeutralColors neutral = NeutralColors::forDark(theme.isDark());
    // A widget's own style sheet wins over the application's even where the application's
    // rule is the more specific, so the focus rules are repeated here for every control
    // whose border this sheet sets.
    setStyleSheet(QStringLiteral(R"(
QWidget#neutral_scaffold, QWidget#neutral_scaffold QWidget#title_bar { background: %1; }
QFrame[card="true"] { background: %2; border: 1px solid %3; border-radius: 16px; }
QLineEdit, QComboBox, QDateEdit { background: %4; border: 1px solid %3; }
QPushButton { background: %5; color: %6; }
QPushButton[variant="outlined"] { background: transparent; color: %5; border: 1px solid %7; }
QPushButton:disabled, QPushButton[variant="outlined"]:disabled { background: %8; color: %9; border-color: %8; }
QPushButton[variant="text"] { background: transparent; color: %5; border: none; }
QPushButton[variant="text"]:disabled { background: transparent; color: %9; }
QLabel[role="subdued"] { color: %10; }
QPushButton:focus { border: 2px solid %11; }
QPushButton[variant="outlined"]:focus { border: 2px solid %5; padding: 0 20px; }
QPushButton[variant="text"]:focus { border: 2px solid %5; }
QLineEdit:focus, QComboBox:focus, QDateEdit:focus { border: 2px solid %5; }
)")
                      .arg(colorName(neutral.background), colorName(neutral.card), colorName(neutral.border),
                           colorName(neutral.inputFill), colorName(scheme.primary),
                           colorName(scheme.onPrimary), colorWithOpacity(scheme.primary, 0.35),
                           colorWithOpacity(scheme.onSurface, 0.12), colorWithOpacity(scheme.onSurface, 0.38))
                      .arg(colorName(neutral.subdued), colorName(scheme.onSurface)));
    _applying = false;
}

NeutralPanel::NeutralPanel(QWidget *child, QMargins insets, QWidget *parent) : QFrame(parent), _child(child)
{
    setProperty("card", true);
    setObjectName(QStringLiteral("neutral_panel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(insets);
    if (_child != nullptr) {
        layout->addWidget(_child);
    }
    applyTheme();
}

void NeutralPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (themeEvent(event) && !_applying) {
        applyTheme();
    }
}

void NeutralPanel::applyTheme()
{
    // The panel is neutral wherever it stands, even outside a neutral scaffold.
    _applying = true;
    const NeutralColors neutral = NeutralColors::forDark(AppTheme::of(this).isDark());
    setStyleSheet(
        QStringLiteral("QFrame#neutral_panel { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(colorName(neutral.card), colorName(neutral.border)));
    _applying = false;
}

NeutralPageHeader::NeutralPageHeader(char32_t icon, const QString &textSource, QWidget *title,
                                     QWidget *parent)
    : NeutralPanel(new QWidget, QMargins(16, 16, 16, 16), parent)
{
    setObjectName(QStringLiteral("neutral_panel"));
    QWidget *content = child();
    auto *glyph = new Glyph(icon, content);
    glyph->setObjectName(QStringLiteral("neutral_page_header_icon"));
    glyph->setFont(iconFont(28));
    glyph->setProperty("role", QStringLiteral("subdued"));
    glyph->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    _text = new Text(textSource, content);
    _text->setObjectName(QStringLiteral("neutral_page_header_text"));
    _text->setProperty("role", QStringLiteral("subdued"));
    _text->setWordWrap(true);

    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    if (title != nullptr) {
        column->addWidget(title);
    }
    column->addWidget(_text);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(glyph, 0, Qt::AlignTop);
    row->addLayout(column, 1);
}

NeutralBadge::NeutralBadge(const QString &textSource, QWidget *parent)
    : QWidget(parent), _text(new Text(textSource, this))
{
    setObjectName(QStringLiteral("neutral_badge"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 3, 10, 3);
    layout->addWidget(_text);
    QFont font = _text->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    _text->setFont(font);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    applyTheme();
}

void NeutralBadge::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (themeEvent(event) && !_applying) {
        applyTheme();
    }
}

void NeutralBadge::applyTheme()
{
    _applying = true;
    const AppTheme &theme = AppTheme::of(this);
    const NeutralColors neutral = NeutralColors::forDark(theme.isDark());
    setStyleSheet(QStringLiteral("QWidget#neutral_badge { background: %1; border-radius: 8px; }"
                                 "QLabel { color: %2; background: transparent; }")
                      .arg(colorName(neutral.badge), colorName(theme.scheme().onSurface)));
    _applying = false;
}

} // namespace ventora

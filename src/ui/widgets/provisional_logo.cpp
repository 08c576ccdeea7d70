#include "ui/widgets/provisional_logo.h"

#include "ui/theme/app_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/glyph.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace ventora {

namespace {
constexpr int tileSize = 56;
constexpr int glyphSize = 34;
} // namespace

ProvisionalLogo::ProvisionalLogo(QWidget *parent)
    : QWidget(parent), _tile(new QLabel(this)), _glyph(new Glyph(icons::recycling, _tile)),
      _name(new QLabel(this))
{
    setObjectName(QStringLiteral("provisional_logo"));
    setAccessibleName(QStringLiteral("Kelmar"));
    _tile->setFixedSize(tileSize, tileSize);
    _tile->setObjectName(QStringLiteral("provisional_logo_tile"));
    _glyph->setFont(iconFont(glyphSize));
    _glyph->setAlignment(Qt::AlignCenter);
    _glyph->setGeometry(0, 0, tileSize, tileSize);
    _name->setText(QStringLiteral("Kelmar"));
    QFont font = _name->font();
    font.setBold(true);
    font.setPixelSize(28);
    _name->setFont(font);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(_tile);
    layout->addWidget(_name);
    layout->addStretch();
    applyTheme();
}

void ProvisionalLogo::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyTheme();
    }
}

void ProvisionalLogo::applyTheme()
{
    const ColorScheme &scheme = AppTheme::of(this).scheme();
    _tile->setStyleSheet(
        QStringLiteral("QLabel#provisional_logo_tile { background: %1; border-radius: 16px; }")
            .arg(colorName(scheme.primaryContainer)));
    _glyph->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(colorName(scheme.onPrimaryContainer)));
    _name->setStyleSheet(QStringLiteral("color: %1;").arg(colorName(scheme.onSurface)));
}

} // namespace ventora

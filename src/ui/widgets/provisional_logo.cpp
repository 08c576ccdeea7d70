#include "ui/widgets/provisional_logo.h"

#include "ui/theme/app_fonts.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/glyph.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace ventora {

namespace {
constexpr int tileSize = 56;
constexpr int glyphSize = 34;
constexpr int tileRadius = 16;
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
    _glyph->setProperty(style_properties::role, style_properties::container);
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
}

void ProvisionalLogo::paintEvent(QPaintEvent *)
{
    // The tile under the glyph, in the theme's container colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppStyle::current().scheme().primaryContainer);
    painter.drawRoundedRect(QRectF(_tile->geometry()), tileRadius, tileRadius);
}

} // namespace ventora

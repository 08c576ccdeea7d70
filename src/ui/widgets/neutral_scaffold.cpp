#include "ui/widgets/neutral_scaffold.h"

#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ventora {

namespace {
constexpr int badgeRadius = 8;
} // namespace

NeutralScaffold::NeutralScaffold(QWidget *appBar, QWidget *body, QWidget *parent)
    : QWidget(parent), _appBar(appBar), _body(body)
{
    setObjectName(QStringLiteral("neutral_scaffold"));
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (_appBar != nullptr) {
        layout->addWidget(_appBar);
    }
    if (_body != nullptr) {
        layout->addWidget(_body, 1);
    }
}

NeutralPanel::NeutralPanel(QWidget *child, QMargins insets, QWidget *parent) : QFrame(parent), _child(child)
{
    setProperty(style_properties::card, true);
    setObjectName(QStringLiteral("neutral_panel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(insets);
    if (_child != nullptr) {
        layout->addWidget(_child);
    }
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
    glyph->setProperty(style_properties::role, style_properties::subdued);
    glyph->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    _text = new Text(textSource, content);
    _text->setObjectName(QStringLiteral("neutral_page_header_text"));
    _text->setProperty(style_properties::role, style_properties::subdued);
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

NeutralBadge::NeutralBadge(const QString &textSource, QWidget *parent) : Text(textSource, parent)
{
    setObjectName(QStringLiteral("neutral_badge"));
    setContentsMargins(10, 3, 10, 3);
    QFont badgeFont = font();
    badgeFont.setPixelSize(12);
    badgeFont.setWeight(QFont::Medium);
    setFont(badgeFont);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void NeutralBadge::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::AlternateBase));
        painter.drawRoundedRect(QRectF(rect()), badgeRadius, badgeRadius);
    }
    Text::paintEvent(event);
}

} // namespace ventora

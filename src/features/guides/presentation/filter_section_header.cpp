#include "features/guides/presentation/filter_section_header.h"

#include "core/localization/app_translations.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ventora {

namespace {

// Code points the shared icon table does not carry.
constexpr char32_t tuneIcon = 0xE429;
constexpr char32_t expandMoreIcon = 0xE5CF;
constexpr char32_t expandLessIcon = 0xE5CE;

} // namespace

FilterSectionHeader::FilterSectionHeader(QWidget *parent) : DisclosureButton(parent)
{
    setObjectName(QStringLiteral("guide_filters_toggle"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    auto *icon = panelIcon(tuneIcon, 22, this);
    icon->setProperty(style_properties::role, style_properties::subdued);
    _title = panelText(AppTranslations::mark("Filtros"), 16, QFont::Medium, this);
    _title->setObjectName(QStringLiteral("guide_filters_title"));
    _title->setProperty(style_properties::role, style_properties::primary);
    _summary = panelText(QString(), 13, QFont::Normal, this);
    _summary->setObjectName(QStringLiteral("guide_filters_summary"));
    _summary->setProperty(style_properties::role, style_properties::subdued);
    _chevron = panelIcon(expandMoreIcon, 24, this);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(_title);
    texts->addWidget(_summary);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(_chevron, 0, Qt::AlignVCenter);
    connect(this, &QAbstractButton::toggled, this,
            [this](bool open) { _chevron->setIcon(open ? expandLessIcon : expandMoreIcon); });
}

void FilterSectionHeader::refreshName()
{
    setAccessibleName(_title->text() + QStringLiteral(", ") + _summary->text());
}

void FilterSectionHeader::paintEvent(QPaintEvent *)
{
    const ColorScheme &scheme = AppStyle::current().scheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (isDown() || underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(scheme.onSurface.red(), scheme.onSurface.green(), scheme.onSurface.blue(),
                                isDown() ? 24 : 14));
        painter.drawRoundedRect(frame, 12, 12);
    }
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(scheme.primary, 2));
        painter.drawRoundedRect(frame, 12, 12);
    }
}

} // namespace ventora

#include "features/dashboard/presentation/profile_panel_widgets.h"

#include "core/localization/app_translations.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/panel_controls.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ventora {

DemonstrativeDataLabel::DemonstrativeDataLabel(QWidget *parent)
    : Text(AppTranslations::mark("Dados demonstrativos"), parent)
{
    setObjectName(QStringLiteral("demonstrative_data"));
    setProperty(style_properties::role, style_properties::subdued);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    setWordWrap(true);
}

ProfilePanelHeader::ProfilePanelHeader(const QString &titleSource, QWidget *parent)
    : QWidget(parent), _title(panelText(titleSource, 26, QFont::Bold, this))
{
    setObjectName(QStringLiteral("profile_panel_header"));
    _title->setObjectName(QStringLiteral("profile_panel_header_title"));
    _title->setHeading(true);
    _title->setProperty(style_properties::role, style_properties::primary);
    auto *welcome =
        panelText(AppTranslations::mark("Bem-vindo. Explore as opções do painel."), 15, QFont::Normal, this);
    welcome->setObjectName(QStringLiteral("profile_panel_header_welcome"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(_title);
    column->addWidget(welcome);
    column->addWidget(new DemonstrativeDataLabel(this));
}

ProfileSummaryCard::ProfileSummaryCard(const QString &labelSource, QWidget *parent)
    : QFrame(parent), _count(new QLabel(QStringLiteral("0"), this)),
      _label(panelText(labelSource, 14, QFont::Normal, this))
{
    setObjectName(QStringLiteral("profile_summary_card"));
    setProperty(style_properties::card, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    _count->setObjectName(QStringLiteral("profile_summary_count"));
    QFont large = _count->font();
    large.setPixelSize(32);
    large.setBold(true);
    _count->setFont(large);
    _label->setObjectName(QStringLiteral("profile_summary_label"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(2);
    column->addWidget(_count);
    column->addWidget(_label, 0, Qt::AlignTop);
}

} // namespace ventora

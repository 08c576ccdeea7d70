#include "features/dashboard/presentation/profile_preview_card.h"

#include "core/localization/app_translations.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ventora {

namespace {

// A small rounded label; the chips and the tag differ only in colours.
QWidget *pill(const QString &source, const QString &objectName, QLatin1StringView surface,
              QLatin1StringView textRole, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(objectName);
    box->setProperty(style_properties::surface, surface);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *text = panelText(source, 12, QFont::Medium, box);
    text->setObjectName(objectName + QStringLiteral("_text"));
    text->setProperty(style_properties::role, textRole);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(text);
    return box;
}

} // namespace

ProfilePreviewCard::ProfilePreviewCard(char32_t icon, const QString &title, const QString &description,
                                       QStringList roles, std::function<void()> onAccess, QWidget *parent)
    : QFrame(parent), _icon(panelIcon(icon, 28, this)), _title(panelText(title, 20, QFont::Bold, this)),
      _access(nullptr)
{
    setObjectName(QStringLiteral("profile_preview_card"));
    setProperty(style_properties::card, true);
    _title->setObjectName(QStringLiteral("profile_preview_title"));
    _title->setHeading(true);
    auto *text = panelText(description, 14, QFont::Normal, this);
    text->setObjectName(QStringLiteral("profile_preview_description"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(10);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(_icon, 0, Qt::AlignVCenter);
    heading->addWidget(_title, 1);
    column->addLayout(heading);
    column->addWidget(text);

    if (!roles.isEmpty()) {
        auto *rolesHeading =
            panelText(AppTranslations::mark("Funções internas do Transportador"), 13, QFont::Medium, this);
        rolesHeading->setObjectName(QStringLiteral("profile_roles_heading"));
        column->addWidget(rolesHeading);
        auto *chips = new QHBoxLayout;
        chips->setSpacing(8);
        for (const QString &role : roles) {
            chips->addWidget(pill(role, QStringLiteral("profile_role_chip"), style_properties::chip,
                                  style_properties::subdued, this));
        }
        chips->addStretch();
        column->addLayout(chips);
    }

    column->addWidget(pill(AppTranslations::mark("Protótipo"), QStringLiteral("profile_prototype_tag"),
                           style_properties::tag, style_properties::container, this),
                      0, Qt::AlignLeft);

    _access = new PanelButton(AppTranslations::mark("Acessar demonstração"), PanelButton::Kind::tonal,
                              icons::arrowForward, PanelButton::IconPlacement::trailing, this);
    _access->setObjectName(QStringLiteral("profile_access_") + title);
    if (onAccess) {
        connect(_access, &QPushButton::clicked, this, [onAccess = std::move(onAccess)] { onAccess(); });
    }
    // Absolute: the button is laid out right to left to put its arrow last.
    column->addWidget(_access, 0, Qt::AlignLeft | Qt::AlignAbsolute);
}

} // namespace ventora

#include "features/dashboard/presentation/profile_preview_card.h"

#include "core/localization/app_translations.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ventora {

namespace {

// A small rounded label; the chips and the tag differ only in colours.
QWidget *pill(const QString &source, const QString &objectName, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *text = panelText(source, 12, QFont::Medium, box);
    text->setObjectName(objectName + QStringLiteral("_text"));
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(text);
    return box;
}

} // namespace

ProfilePreviewCard::ProfilePreviewCard(char32_t icon, const QString &title, const QString &description,
                                       QStringList roles, std::function<void()> onAccess, QWidget *parent)
    : QFrame(parent), _icon(panelIcon(icon, 28, this)), _title(panelText(title, 20, QFont::Bold, this)),
      _tag(nullptr), _access(nullptr)
{
    setObjectName(QStringLiteral("profile_preview_card"));
    setProperty("card", true);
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
            QWidget *chip = pill(role, QStringLiteral("profile_role_chip"), this);
            _chips.append(chip);
            chips->addWidget(chip);
        }
        chips->addStretch();
        column->addLayout(chips);
    }

    _tag = pill(AppTranslations::mark("Protótipo"), QStringLiteral("profile_prototype_tag"), this);
    column->addWidget(_tag, 0, Qt::AlignLeft);

    _access = new PanelButton(AppTranslations::mark("Acessar demonstração"), PanelButton::Kind::tonal,
                              icons::arrowForward, PanelButton::IconPlacement::trailing, this);
    _access->setObjectName(QStringLiteral("profile_access_") + title);
    if (onAccess) {
        connect(_access, &QPushButton::clicked, this, [onAccess = std::move(onAccess)] { onAccess(); });
    }
    // Absolute: the button is laid out right to left to put its arrow last.
    column->addWidget(_access, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    applyTheme();
}

void ProfilePreviewCard::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !_applying) {
        applyTheme();
    }
}

void ProfilePreviewCard::applyTheme()
{
    _applying = true;
    const AppTheme &theme = AppTheme::of(this);
    const ColorScheme &scheme = theme.scheme();
    setTextColor(_icon, scheme.primary);
    for (QWidget *chip : std::as_const(_chips)) {
        chip->setStyleSheet(QStringLiteral("QWidget#profile_role_chip { background: transparent;"
                                           " border: 1px solid %1; border-radius: 8px; }"
                                           "QLabel { color: %2; background: transparent; }")
                                .arg(colorName(scheme.outline), colorName(scheme.onSurfaceVariant)));
    }
    _tag->setStyleSheet(QStringLiteral("QWidget#profile_prototype_tag { background: %1; "
                                       "border-radius: 8px; }"
                                       "QLabel { color: %2; background: transparent; }")
                            .arg(colorName(scheme.primaryContainer), colorName(scheme.onPrimaryContainer)));
    _applying = false;
}

} // namespace ventora

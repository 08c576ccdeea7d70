#include "ui/widgets/title_bar.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "ui/navigator.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace ventora {

namespace {

QString backLabel()
{
    return AppTranslations::text(AppTranslations::mark("Voltar"));
}

} // namespace

TitleBar::TitleBar(const QString &titleSource, QWidget *parent)
    : QWidget(parent), _back(new QToolButton(this)), _title(new Text(titleSource, this)),
      _actions(new QHBoxLayout)
{
    setObjectName(QStringLiteral("title_bar"));
    setAttribute(Qt::WA_StyledBackground);
    _back->setObjectName(QStringLiteral("title_bar_back"));
    _back->setIconSize(QSize(24, 24));
    _back->setVisible(false);
    connect(_back, &QToolButton::clicked, this, [this] {
        if (Navigator *navigator = Navigator::of(this)) {
            navigator->maybePop();
        }
    });
    _title->setObjectName(QStringLiteral("title_bar_title"));
    _title->setHeading(true);
    QFont font = _title->font();
    font.setPixelSize(22);
    _title->setFont(font);
    _title->setMinimumWidth(0);
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(_back);
    row->addWidget(_title, 1);
    _actions->setSpacing(4);
    row->addLayout(_actions);
    connect(&SettingsController::instance(), &SettingsController::changed, this, &TitleBar::refresh);
    refresh();
}

void TitleBar::addAction(QWidget *action)
{
    _actions->addWidget(action);
}

void TitleBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const Navigator *navigator = Navigator::of(this);
    _back->setVisible(navigator != nullptr && navigator->canPop() && navigator->isCurrent(this));
}

void TitleBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        refresh();
    }
}

void TitleBar::refresh()
{
    _back->setIcon(materialIcon(icons::arrowBack, AppTheme::of(this).scheme().onSurface));
    const QString label = backLabel();
    _back->setToolTip(label);
    _back->setAccessibleName(label);
}

} // namespace ventora

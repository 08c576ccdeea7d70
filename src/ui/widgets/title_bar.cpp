#include "ui/widgets/title_bar.h"

#include "core/localization/app_translations.h"
#include "core/session/memory_session_store.h"
#include "core/settings/settings_controller.h"
#include "ui/app_session_scope.h"
#include "ui/navigator.h"
#include "ui/theme/app_fonts.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace ventora {

namespace {

QString backLabel()
{
    return AppTranslations::text(AppTranslations::mark("Voltar"));
}

} // namespace

TitleBar::TitleBar(const QString &titleSource, QWidget *parent)
    : QWidget(parent), _back(new QToolButton(this)), _title(new Text(titleSource, this)),
      _place(new Text(QString(), this)), _actions(new QHBoxLayout)
{
    setObjectName(QStringLiteral("title_bar"));
    _back->setObjectName(QStringLiteral("title_bar_back"));
    _back->setIconSize(QSize(24, 24));
    _back->setIcon(materialIcon(icons::arrowBack));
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
    _place->setObjectName(QStringLiteral("title_bar_place"));
    _place->setProperty(style_properties::role, style_properties::subdued);
    _place->setWordWrap(true);
    _place->setMinimumWidth(0);
    _place->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _place->hide();

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    texts->addWidget(_title);
    texts->addWidget(_place);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(_back);
    row->addLayout(texts, 1);
    _actions->setSpacing(4);
    row->addLayout(_actions);
    // The back arrow's colour follows the theme, its name the language.
    const SettingsController &settings = SettingsController::instance();
    connect(&settings, &SettingsController::languageChanged, this, &TitleBar::refresh);
    connect(&settings, &SettingsController::themeChanged, this, &TitleBar::refresh);
    refresh();
}

void TitleBar::addAction(QWidget *action)
{
    _actions->addWidget(action);
}

QString TitleBar::screenTitle() const
{
    // From the source, not the label: the label may not have followed a change of
    // language yet when the window asks.
    if (_screenTitle.isEmpty() && _title->verbatim()) {
        return _title->source();
    }
    return AppTranslations::text(_screenTitle.isEmpty() ? _title->source() : _screenTitle);
}

QString TitleBar::windowTitleOf(const QWidget *page)
{
    const QString product = AppTranslations::text(AppTranslations::mark("Ventora"));
    const auto *bar = page != nullptr ? page->findChild<const TitleBar *>() : nullptr;
    const QString screen = bar != nullptr ? bar->screenTitle() : QString();
    return screen.isEmpty() || screen == product ? product : screen + QStringLiteral(" — ") + product;
}

void TitleBar::refreshPlace()
{
    const AppSessionScope *scope = AppSessionScope::maybeOf(this);
    const MemorySessionStore *sessions = scope != nullptr ? scope->sessions() : nullptr;
    const auto company = sessions != nullptr ? sessions->selectedCompany() : nullptr;
    if (!company) {
        _place->hide();
        return;
    }
    // Names from the service are shown as sent; only the profile is interface text.
    QStringList parts{company->companyName()};
    if (const auto &context = sessions->activeOperationalContext()) {
        parts << AppTranslations::text(authorizedProfileTitle(*context));
        if (!context->profileDescription().trimmed().isEmpty()) {
            parts << context->profileDescription();
        }
    }
    _place->setVerbatim(parts.join(QStringLiteral(" · ")));
    _place->show();
}

void TitleBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_placeWatch == nullptr) {
        if (AppSessionScope *scope = AppSessionScope::maybeOf(this); scope != nullptr && scope->sessions()) {
            _placeWatch = scope->sessions();
            connect(scope->sessions(), &MemorySessionStore::changed, this, &TitleBar::refreshPlace);
        }
    }
    refreshPlace();
    const Navigator *navigator = Navigator::of(this);
    const bool back = navigator != nullptr && navigator->canPop() && navigator->isCurrent(this);
    if (back != _back->isVisibleTo(this)) {
        _back->setVisible(back);
        // At once, not when the posted layout request comes: a frame painted in between
        // would show the title where the arrow goes.
        layout()->activate();
    }
}

void TitleBar::refresh()
{
    const QString label = backLabel();
    _back->setToolTip(label);
    _back->setAccessibleName(label);
    refreshPlace();
}

} // namespace ventora

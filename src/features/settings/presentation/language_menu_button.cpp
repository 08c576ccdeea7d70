#include "features/settings/presentation/language_menu_button.h"

#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "ui/theme/app_fonts.h"
#include "ui/widgets/message_bar.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>

namespace ventora {

LanguageMenuButton::LanguageMenuButton(QWidget *parent)
    : LanguageMenuButton(SettingsController::instance(), parent)
{}

LanguageMenuButton::LanguageMenuButton(SettingsController &settings, QWidget *parent)
    : QToolButton(parent), _settings(&settings), _menu(new QMenu(this))
{
    setObjectName(QStringLiteral("language_menu"));
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(QSize(24, 24));
    setIcon(materialIcon(icons::language));
    setMenu(_menu);
    _menu->setObjectName(QStringLiteral("language_menu_entries"));
    auto *group = new QActionGroup(_menu);
    group->setExclusive(true);
    for (const AppLanguage &language : AppLanguage::all()) {
        QAction *action = _menu->addAction(language.nativeName);
        action->setObjectName(QStringLiteral("language_menu_") + language.code);
        action->setData(language.code);
        action->setCheckable(true);
        group->addAction(action);
        const QString code = language.code;
        connect(action, &QAction::triggered, this, [this, code] { choose(this, _settings, code); });
    }
    // The current language is the active entry when the menu opens; made active only
    // then, because doing so lays the whole menu out.
    connect(_menu, &QMenu::aboutToShow, this, [this, group] {
        if (QAction *current = group->checkedAction()) {
            _menu->setActiveAction(current);
        }
    });
    // The icon's colour follows the theme, the name and the checked entry the language.
    connect(&settings, &SettingsController::languageChanged, this, &LanguageMenuButton::refresh);
    connect(&settings, &SettingsController::themeChanged, this, &LanguageMenuButton::refresh);
    refresh();
}

void LanguageMenuButton::refresh()
{
    if (!_settings) {
        return;
    }
    const QString label = AppTranslations::text(QStringLiteral("Idioma"), _settings->languageCode);
    setToolTip(label);
    setAccessibleName(label);
    _menu->setAccessibleName(label);
    for (QAction *action : _menu->actions()) {
        action->setChecked(action->data().toString() == _settings->languageCode);
    }
}

// Static, with guarded pointers and a copied code, because the button or the settings may be
// destroyed while the write is awaited. The menu handler drops the returned task, so a failure has
// to be dealt with inside.
QCoro::Task<void> LanguageMenuButton::choose(QPointer<LanguageMenuButton> self,
                                             QPointer<SettingsController> settings, QString code)
{
    if (!settings) {
        co_return;
    }
    try {
        co_await settings->setLanguage(code);
    } catch (...) {
        // The new language stays in effect; only the write failed.
        if (self && settings) {
            MessageBar::showMessage(self, QStringLiteral("Não foi possível guardar as configurações."),
                                    *settings);
        }
    }
}

} // namespace ventora

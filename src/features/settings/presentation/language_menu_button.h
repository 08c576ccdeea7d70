#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QToolButton>

class QMenu;

namespace ventora {

class SettingsController;

// The title bar's quick switch between the eleven interface languages.
class LanguageMenuButton : public QToolButton {
    Q_OBJECT

public:
    explicit LanguageMenuButton(QWidget *parent = nullptr);
    LanguageMenuButton(SettingsController &settings, QWidget *parent = nullptr);

private:
    void refresh();
    static QCoro::Task<void> choose(QPointer<LanguageMenuButton> self, QPointer<SettingsController> settings,
                                    QString code);

    // Not owned; it turns null when the settings are destroyed, so test it before use.
    QPointer<SettingsController> _settings;
    QMenu *_menu;
};

} // namespace ventora

#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>

class QObject;

namespace ventora {

class SettingsController;

// For screens that translate texts by direct calls (field labels, tooltips, menu
// entries): calls the screen's refresh on every change of the language or the theme, from
// start() until end() or until the screen is destroyed, and never after.
class SettingsListener {
public:
    SettingsListener() = default;
    SettingsListener(const SettingsListener &) = delete;
    SettingsListener &operator=(const SettingsListener &) = delete;
    ~SettingsListener();

    // `screen` must outlive the listening or end it; `onChange` runs only while it lives.
    void start(QObject *screen, std::function<void()> onChange);
    void start(QObject *screen, SettingsController &settings, std::function<void()> onChange);
    void end();
    bool listening() const;

private:
    QMetaObject::Connection _language;
    QMetaObject::Connection _theme;
};

} // namespace ventora

#pragma once

#include "app/app_shell.h"

#include <QDir>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace ventora::screens {

// One rendering pass: where the pictures go and what their names carry.
struct Run {
    QDir output;
    QString scale;
    QString language;
    QString theme;
    int written = 0;
    // Inspect every screen shot for untranslated and cut texts, into `findings`.
    bool check = false;
    // Write no pictures (a check alone).
    bool images = true;
    QStringList findings = {};
};

// Lets pending layouts, timers and writes run, for at most `limitMs` or until `done`.
void settle(const std::function<bool()> &done = {}, int limitMs = 3000);
// Writes `widget` as <screen>_<theme>_<language>_<scale>x.png.
void shoot(Run &run, QWidget *widget, const QString &screen);
// Writes what `widget` shows right now, without letting timers or replies run first.
void shootNow(Run &run, QWidget *widget, const QString &screen);

// The application window on `objects`, shown at `size`.
std::unique_ptr<AppShell> shell(AppShellObjects objects, QSize size = QSize(900, 640));
// The window with a fresh store and record, no sign-in repository, in `configuration`'s mode.
std::unique_ptr<AppShell> shell(AuthModeConfiguration configuration = {},
                                std::shared_ptr<AuthRepository> repository = {},
                                QSize size = QSize(900, 640));

// A family of screens rendered on every run. Each file of screens registers its own
// families with a ScreenFamilyRegistration at namespace scope, so a new file needs no
// change elsewhere.
using ScreenFamily = void (*)(Run &run);
const QList<ScreenFamily> &screenFamilies();
struct ScreenFamilyRegistration {
    explicit ScreenFamilyRegistration(ScreenFamily family);
};

} // namespace ventora::screens

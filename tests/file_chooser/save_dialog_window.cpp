// The save dialog as the application opens it, in a process started as the application
// starts: prints what the desktop's theme variable held once the application object was made,
// then the path chosen (empty when the user gave up).
//
//   save_dialog_window TITLE SUGGESTED_PATH FILTER [--give-up-in-qts-own]
//
// With --give-up-in-qts-own, Qt's own dialog, once shown, is answered "Cancelar", and
// "qt's own dialog" is printed first; the desktop's own dialog is answered by the desktop.

#include "app/app_start.h"
#include "ui/save_file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

namespace {

void giveUpInQtsOwnDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog != nullptr && dialog->isVisible() && dialog->findChild<QTreeView *>() != nullptr) {
            std::printf("qt's own dialog\n");
            dialog->reject();
            return;
        }
    }
    QTimer::singleShot(50, &giveUpInQtsOwnDialog);
}

} // namespace

int main(int argc, char *argv[])
{
    ventora::preferDesktopFileChooser();
    QApplication application(argc, argv);
    ventora::prepareApplication();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: save_dialog_window TITLE SUGGESTED_PATH FILTER [--give-up-in-qts-own]\n");
        return 2;
    }
    std::printf("theme variable: %s\n",
                qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME") ? qgetenv("QT_QPA_PLATFORMTHEME").constData()
                                                                  : "(none)");
    if (arguments.contains(QStringLiteral("--give-up-in-qts-own"))) {
        QTimer::singleShot(50, &giveUpInQtsOwnDialog);
    }
    // The portal's theme asks the portal for its version as it starts, and hears back in the
    // event loop, within moments; the window is never shown that early in the application.
    QTimer::singleShot(3000, &application, [&arguments] {
        const QString chosen =
            ventora::SaveFileDialog::chooseFile(nullptr, arguments.at(1), arguments.at(2), arguments.at(3));
        std::printf("chosen: %s\n", chosen.toUtf8().constData());
        QApplication::quit();
    });
    return QApplication::exec();
}

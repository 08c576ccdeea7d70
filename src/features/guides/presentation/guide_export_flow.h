#pragma once

#include "features/guides/domain/guide_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QProgressDialog;
class QWidget;

namespace ventora {

class GuideListController;
class TextButton;

// The guide list's "Exportar…": its button and Ctrl+E open the two choices (the page shown,
// every page of the filters in force); the file is chosen, the pages are read behind a
// progress dialog that can cancel, and how it ended is told in the window's message bar.
class GuideExportFlow : public QObject {
    Q_OBJECT

public:
    // Asks where the file goes: (parent, caption, suggested path, filter); empty when the
    // user gave up. The platform's save dialog unless replaced.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    // Made on `page`, which lays out button(); the menu and the Ctrl+E shortcut belong to
    // the page too. Reads through `controller`.
    GuideExportFlow(QWidget *page, GuideListController *controller);
    ~GuideExportFlow() override;

    TextButton *button() const { return _button; }
    QMenu *menu() const { return _menu; }
    // The export running now; null when none.
    GuideExport *running() const { return _export; }
    void setFileChooser(FileChooser chooser) { _chooseFile = std::move(chooser); }

    // The button is there while the list shows a page, and usable while nothing else runs.
    void refresh(bool pageShown, bool busy);
    void retranslate();
    // Opens the two choices under the button.
    void openMenu();
    // Asks for the file and runs the export of `scope`.
    void start(GuideExportScope scope);

Q_SIGNALS:
    // An export started or ended.
    void runningChanged();

private:
    void showProgress();
    void finish();

    QWidget *_page;
    GuideListController *_controller;
    TextButton *_button;
    QMenu *_menu;
    QAction *_shownPage;
    QAction *_allPages;
    FileChooser _chooseFile;
    QPointer<GuideExport> _export;
    QPointer<QProgressDialog> _progress;
};

} // namespace ventora

#pragma once

#include <QString>
#include <memory>

class QFileDialog;
class QWidget;

namespace ventora {

// Asks the user where a file is saved. The desktop's own dialog is used wherever the
// platform offers one (its file chooser portal or its platform theme). Qt's own dialog,
// used otherwise, opens at a size where its labels, the folder's path and the list's
// columns are shown whole.
class SaveFileDialog {
public:
    // The dialog chooseFile() runs, not shown yet: `caption` its title, `suggested` the
    // path it proposes (in the home folder when the suggested folder is not there),
    // `filter` the file types ("CSV (*.csv)").
    static std::unique_ptr<QFileDialog> create(QWidget *parent, const QString &caption,
                                               const QString &suggested, const QString &filter);
    // Runs that dialog: the path chosen, empty when the user gave up.
    static QString chooseFile(QWidget *parent, const QString &caption, const QString &suggested,
                              const QString &filter);

    // The path to propose for `fileName`, a file of `kind` ("pdf", "csv"): in the folder where
    // the user last saved one, while it is there; else in the documents folder.
    static QString suggestedPath(const QString &kind, const QString &fileName);
    // Remembers the folder of `path`, just saved, for the next file of `kind`.
    static void rememberFolder(const QString &kind, const QString &path);
};

} // namespace ventora

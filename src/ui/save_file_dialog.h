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
};

} // namespace ventora

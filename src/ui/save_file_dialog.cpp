#include "ui/save_file_dialog.h"

#include "core/settings/settings_controller.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <algorithm>

namespace ventora {

namespace {

// Qt's file list writes sizes and dates in the system's language; these are written in
// the application's, as the rest of the dialog is.
class ApplicationLocaleDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role == Qt::DisplayRole && files != nullptr) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == sizeColumn && !files->isDir(source)) {
                return QLocale().formattedDataSize(files->size(source));
            }
            if (index.column() == dateColumn) {
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int sizeColumn = 1;
    static constexpr int dateColumn = 3;
};

// Where Qt draws its own dialog, it opens it at a size meant for its own style and
// English texts: longer words ("Änderungsdatum", "Verzeichnis") and the application's
// roomier controls leave its columns, its places and the folder's path cut. The dialog
// is fitted to its texts once, when it first shows.
class QtDialogFit : public QObject {
public:
    explicit QtDialogFit(QFileDialog *dialog) : QObject(dialog), _dialog(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == _dialog && event->type() == QEvent::Show) {
            _dialog->removeEventFilter(this);
            fit();
        }
        return false;
    }

private:
    void fit()
    {
        // The desktop's own dialog has none of Qt's widgets to fit.
        auto *files = _dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (files == nullptr) {
            return;
        }
        _dialog->setProxyModel(new ApplicationLocaleDetails(_dialog));
        // The name takes the room the other columns leave; they are as wide as what they show.
        QHeaderView *header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        const int em = _dialog->fontMetrics().horizontalAdvance(QLatin1Char('M'));
        QSize room(100 * em, 60 * em);
        if (const QScreen *screen = _dialog->screen()) {
            room = screen->availableSize() * 9 / 10;
        }
        if (auto *path = _dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
            path->setSizePolicy(QSizePolicy::Expanding, path->sizePolicy().verticalPolicy());
            path->setMinimumWidth(std::min(wholeWidth(path), room.width() / 2));
        }
        _dialog->resize(_dialog->size().expandedTo(QSize(60 * em, 36 * em)).boundedTo(room));
        auto *places = _dialog->findChild<QListView *>(QStringLiteral("sidebar"));
        auto *splitter = _dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
        if (places != nullptr && splitter != nullptr) {
            const int placesWidth = places->sizeHintForColumn(0) + 2 * places->frameWidth() + em;
            splitter->setSizes({placesWidth, _dialog->width() - placesWidth});
        }
    }

    // The width at which the combo box shows the folder's path, after its icon, whole.
    static int wholeWidth(const QComboBox *path)
    {
        QStyleOptionComboBox option;
        option.initFrom(path);
        const int icon = path->iconSize().width() + 4;
        const QSize text(path->fontMetrics().horizontalAdvance(path->currentText()) + icon, path->height());
        return path->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, path).width();
    }

    QFileDialog *_dialog;
};

// A folder that is not there (a new account has no "Documents" yet) would leave the dialog
// in whatever folder the program was started from: the home folder is proposed instead.
QString proposedPath(const QString &suggested)
{
    const QFileInfo file(suggested);
    return file.dir().exists() ? suggested : QDir::home().filePath(file.fileName());
}

} // namespace

std::unique_ptr<QFileDialog> SaveFileDialog::create(QWidget *parent, const QString &caption,
                                                    const QString &suggested, const QString &filter)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption, proposedPath(suggested), filter);
    dialog->setObjectName(QStringLiteral("save_file_dialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    new QtDialogFit(dialog.get());
    return dialog;
}

QString SaveFileDialog::chooseFile(QWidget *parent, const QString &caption, const QString &suggested,
                                   const QString &filter)
{
    const std::unique_ptr<QFileDialog> dialog = create(parent, caption, suggested, filter);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().constFirst();
}

QString SaveFileDialog::suggestedPath(const QString &kind, const QString &fileName)
{
    const std::optional<QString> last = SettingsController::instance().saveFolder(kind);
    const QString folder = last && QFileInfo(*last).isDir()
                               ? *last
                               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(fileName);
}

void SaveFileDialog::rememberFolder(const QString &kind, const QString &path)
{
    SettingsController::instance().setSaveFolder(kind, QFileInfo(path).absolutePath());
}

} // namespace ventora

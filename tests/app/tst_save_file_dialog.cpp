// Qt's own save dialog, as the window opens it where the desktop offers none of its own: in
// every language of the application, with every one of its texts translated and shown whole.

#include "app/app_shell.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "core/settings/app_language.h"
#include "core/settings/settings_controller.h"
#include "ui/save_file_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMutex>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

using namespace ventora;

namespace {

// Asked last of all the catalogues, so it hears of exactly the texts none of them has.
class MissingTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QMutexLocker lock(&_mutex);
        _missing.insert(
            QStringLiteral("%1: \"%2\"").arg(QLatin1StringView(context), QString::fromUtf8(source)));
        return {};
    }
    QStringList take()
    {
        const QMutexLocker lock(&_mutex);
        QStringList missing(_missing.cbegin(), _missing.cend());
        _missing.clear();
        missing.sort();
        return missing;
    }

private:
    mutable QMutex _mutex;
    mutable QSet<QString> _missing;
};

// The contexts of the texts the dialog shows. (Key names are looked up too, to read the
// dialog's own shortcuts, but never shown.)
bool shownByTheDialog(const QString &missing)
{
    for (const char *context : {"QFileDialog:", "QFileSystemModel:", "QAbstractFileIconProvider:",
                                "QPlatformTheme:", "QLineEdit:"}) {
        if (missing.startsWith(QLatin1StringView(context))) {
            return true;
        }
    }
    return false;
}

QString readable(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// What does not fit in `dialog`, one line per text.
QStringList cutTexts(QFileDialog *dialog)
{
    QStringList cut;
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->isVisible() &&
            label->fontMetrics().horizontalAdvance(readable(label->text())) > label->contentsRect().width()) {
            cut << QStringLiteral("label \"%1\"").arg(label->text());
        }
    }
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->sizeHint().width() > button->width()) {
            cut << QStringLiteral("button \"%1\"").arg(button->text());
        }
    }
    // A combo box draws its text in its edit field, the folder's path after its icon.
    for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
        if (!combo->isVisible()) {
            continue;
        }
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.currentText = combo->currentText();
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int icon = option.currentIcon.isNull() ? 0 : combo->iconSize().width() + 4;
        if (combo->fontMetrics().horizontalAdvance(combo->currentText()) + icon > field.width()) {
            cut << QStringLiteral("%1 \"%2\"").arg(combo->objectName(), combo->currentText());
        }
    }
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    const QAbstractItemView *files = tree;
    QHeaderView *header = tree->header();
    for (int column = 0; column < header->count(); ++column) {
        const QString title = files->model()->headerData(column, Qt::Horizontal).toString();
        if (!header->isSectionHidden(column) &&
            header->sectionSizeHint(column) > header->sectionSize(column)) {
            cut << QStringLiteral("column title \"%1\"").arg(title);
        }
        if (!header->isSectionHidden(column) &&
            files->sizeHintForColumn(column) > tree->columnWidth(column)) {
            cut << QStringLiteral("column \"%1\"").arg(title);
        }
    }
    const auto *places = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    if (places->sizeHintForColumn(0) > places->viewport()->width()) {
        cut << QStringLiteral("places");
    }
    return cut;
}

} // namespace

class TestSaveFileDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void qtsOwnDialogSpeaksTheLanguageAndShowsEveryTextWhole_data();
    void qtsOwnDialogSpeaksTheLanguageAndShowsEveryTextWhole();
    void aFolderThatIsNotThereGivesWayToTheHomeFolder();

private:
    MissingTexts _missing;
    QTemporaryDir _folder;
};

void TestSaveFileDialog::initTestCase()
{
    // Before any window installs its catalogues, which are then asked first.
    QCoreApplication::installTranslator(&_missing);
    QVERIFY(_folder.isValid());
    QVERIFY(QDir(_folder.path()).mkdir(QStringLiteral("Arquivo")));
    QFile file(_folder.filePath(QStringLiteral("guias-2026-11.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("1;2\n") > 0);
}

void TestSaveFileDialog::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&_missing);
}

void TestSaveFileDialog::qtsOwnDialogSpeaksTheLanguageAndShowsEveryTextWhole_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<ThemeMode>("theme");
    bool dark = false;
    for (const AppLanguage &language : AppLanguage::all()) {
        QTest::newRow(qPrintable(language.code))
            << language.code << (dark ? ThemeMode::dark : ThemeMode::light);
        dark = !dark;
    }
}

void TestSaveFileDialog::qtsOwnDialogSpeaksTheLanguageAndShowsEveryTextWhole()
{
    QFETCH(QString, code);
    QFETCH(ThemeMode, theme);
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = code;
    settings.themeMode = theme;
    AppShell window(AppShellObjects{std::make_shared<AuthDiagnostic>(),
                                    std::make_shared<MemorySessionStore>(),
                                    AuthModeConfiguration{},
                                    {},
                                    {}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    _missing.take();

    const std::unique_ptr<QFileDialog> dialog =
        SaveFileDialog::create(&window, QStringLiteral("Exportar guias"),
                               _folder.filePath(QStringLiteral("guias.csv")), QStringLiteral("CSV (*.csv)"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY2(files != nullptr, "Qt's own dialog was expected where the desktop offers none");
    QTRY_COMPARE(files->model()->rowCount(files->rootIndex()), 2);
    // The list in detail, where every column shows.
    dialog->setViewMode(QFileDialog::Detail);
    QCoreApplication::processEvents();

    if (code != QStringLiteral("en")) {
        QStringList missing = _missing.take();
        missing.removeIf([](const QString &text) { return !shownByTheDialog(text); });
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }
    // Sizes and dates as the application's language writes them, not the system's.
    const QModelIndex file = files->model()->index(1, 0, files->rootIndex());
    QCOMPARE(file.data().toString(), QStringLiteral("guias-2026-11.csv"));
    const QFileInfo written(_folder.filePath(QStringLiteral("guias-2026-11.csv")));
    QCOMPARE(file.siblingAtColumn(1).data().toString(), window.locale().formattedDataSize(written.size()));
    QCOMPARE(file.siblingAtColumn(3).data().toString(),
             window.locale().toString(written.lastModified(), QLocale::ShortFormat));

    const QStringList cut = cutTexts(dialog.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Exportar guias"));
}

void TestSaveFileDialog::aFolderThatIsNotThereGivesWayToTheHomeFolder()
{
    const std::unique_ptr<QFileDialog> there = SaveFileDialog::create(
        nullptr, QStringLiteral("Exportar guias"), _folder.filePath(QStringLiteral("guias.csv")), QString());
    QCOMPARE(there->directory().absolutePath(), QDir(_folder.path()).absolutePath());

    const std::unique_ptr<QFileDialog> missing =
        SaveFileDialog::create(nullptr, QStringLiteral("Exportar guias"),
                               _folder.filePath(QStringLiteral("Documentos/guias.csv")), QString());
    QCOMPARE(missing->directory().absolutePath(), QDir::home().absolutePath());
    missing->show();
    QVERIFY(QTest::qWaitForWindowExposed(missing.get()));
    auto *name = missing->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    QCOMPARE(name->text(), QStringLiteral("guias.csv"));
}

QTEST_MAIN(TestSaveFileDialog)
#include "tst_save_file_dialog.moc"

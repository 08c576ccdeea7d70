// Qt's own dialogs as the window opens them: the save dialog where the desktop offers none of
// its own, and the print dialog. In every language of the application, with every one of
// their texts translated and shown whole.

#include "app/app_shell.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/session/memory_session_store.h"
#include "core/settings/app_language.h"
#include "core/settings/settings_controller.h"
#include "screen_check.h"
#include "ui/save_file_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMutex>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

// What Qt looks up but never shows: key names, read to make the dialogs' own shortcuts; the
// layout direction; the error texts of icons and files it reads for itself.
bool neverShown(const QString &missing)
{
    for (const char *context :
         {"QShortcut:", "QGuiApplication:", "QIODevice:", "QImageReader:", "QImageWriter:"}) {
        if (missing.startsWith(QLatin1StringView(context))) {
            return true;
        }
    }
    return false;
}

// The labels and buttons of `dialog` whose text does not fit, one line per text: the
// screens' own inspection, of which only the room matters here.
QStringList cutLabelsAndButtons(QWidget *dialog)
{
    QStringList cut = screens::inspectScreen(dialog, SettingsController::instance().languageCode);
    cut.removeIf([](const QString &finding) { return !finding.startsWith(QStringLiteral("cut text")); });
    return cut;
}

// What stays cut in `dialog` once its layout has had its time, while the user looks at it.
QStringList settledCuts(QWidget *dialog)
{
    QStringList cut;
    const bool whole = QTest::qWaitFor(
        [&] {
            cut = cutLabelsAndButtons(dialog);
            return cut.isEmpty();
        },
        5000);
    return whole ? QStringList() : cut;
}

// What does not fit in Qt's own save dialog, one line per text.
QStringList cutTexts(QFileDialog *dialog)
{
    QStringList cut = cutLabelsAndButtons(dialog);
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

class TestQtDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void qtsOwnDialogSpeaksTheLanguageAndShowsEveryTextWhole_data();
    void qtsOwnDialogSpeaksTheLanguageAndShowsEveryTextWhole();
    void aFolderThatIsNotThereGivesWayToTheHomeFolder();
    void printDialogSpeaksTheLanguageAndShowsEveryTextWhole_data();
    void printDialogSpeaksTheLanguageAndShowsEveryTextWhole();

private:
    static std::unique_ptr<AppShell> windowIn(const QString &code, ThemeMode theme);
    static void languagesTable();
    // What no catalogue translated since last asked, in any language but English.
    QStringList missingTexts(const QString &code);

    MissingTexts _missing;
    QTemporaryDir _folder;
};

void TestQtDialogs::initTestCase()
{
    // Before any window installs its catalogues, which are then asked first.
    QCoreApplication::installTranslator(&_missing);
    QVERIFY(_folder.isValid());
    QVERIFY(QDir(_folder.path()).mkdir(QStringLiteral("Arquivo")));
    QFile file(_folder.filePath(QStringLiteral("guias-2026-11.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("1;2\n") > 0);
}

void TestQtDialogs::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&_missing);
}

void TestQtDialogs::languagesTable()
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

std::unique_ptr<AppShell> TestQtDialogs::windowIn(const QString &code, ThemeMode theme)
{
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = code;
    settings.themeMode = theme;
    auto window = std::make_unique<AppShell>(AppShellObjects{std::make_shared<AuthDiagnostic>(),
                                                             std::make_shared<MemorySessionStore>(),
                                                             AuthModeConfiguration{},
                                                             {},
                                                             {}});
    window->show();
    [&window] {
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }();
    return window;
}

QStringList TestQtDialogs::missingTexts(const QString &code)
{
    QStringList missing = _missing.take();
    if (code == QStringLiteral("en")) {
        return {};
    }
    missing.removeIf(neverShown);
    return missing;
}

void TestQtDialogs::qtsOwnDialogSpeaksTheLanguageAndShowsEveryTextWhole_data()
{
    languagesTable();
}

void TestQtDialogs::qtsOwnDialogSpeaksTheLanguageAndShowsEveryTextWhole()
{
    QFETCH(QString, code);
    QFETCH(ThemeMode, theme);
    const std::unique_ptr<AppShell> window = windowIn(code, theme);
    _missing.take();

    const std::unique_ptr<QFileDialog> dialog =
        SaveFileDialog::create(window.get(), QStringLiteral("Exportar guias"),
                               _folder.filePath(QStringLiteral("guias.csv")), QStringLiteral("CSV (*.csv)"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY2(files != nullptr, "Qt's own dialog was expected where the desktop offers none");
    QTRY_COMPARE(files->model()->rowCount(files->rootIndex()), 2);
    // The list in detail, where every column shows.
    dialog->setViewMode(QFileDialog::Detail);
    QCoreApplication::processEvents();

    const QStringList missing = missingTexts(code);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    // Sizes and dates as the application's language writes them, not the system's.
    const QModelIndex file = files->model()->index(1, 0, files->rootIndex());
    QCOMPARE(file.data().toString(), QStringLiteral("guias-2026-11.csv"));
    const QFileInfo written(_folder.filePath(QStringLiteral("guias-2026-11.csv")));
    QCOMPARE(file.siblingAtColumn(1).data().toString(), window->locale().formattedDataSize(written.size()));
    QCOMPARE(file.siblingAtColumn(3).data().toString(),
             window->locale().toString(written.lastModified(), QLocale::ShortFormat));

    const QStringList cut = cutTexts(dialog.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Exportar guias"));
}

void TestQtDialogs::aFolderThatIsNotThereGivesWayToTheHomeFolder()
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

void TestQtDialogs::printDialogSpeaksTheLanguageAndShowsEveryTextWhole_data()
{
    languagesTable();
}

void TestQtDialogs::printDialogSpeaksTheLanguageAndShowsEveryTextWhole()
{
    QFETCH(QString, code);
    QFETCH(ThemeMode, theme);
    const std::unique_ptr<AppShell> window = windowIn(code, theme);
    _missing.take();

    QPrinter printer;
    QPrintDialog dialog(&printer, window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With its options open, as the user opens them.
    const QString optionsText = QCoreApplication::translate("QPrintDialog", "&Options >>");
    QPushButton *options = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == optionsText) {
            options = button;
        }
    }
    QVERIFY(options != nullptr);
    options->click();
    QStringList cut = settledCuts(&dialog);

    // The printer's properties, a dialog of their own.
    auto *properties = dialog.findChild<QPushButton *>(QStringLiteral("properties"));
    QVERIFY(properties != nullptr);
    bool propertiesShown = false;
    QTimer::singleShot(0, &dialog, [&] {
        QWidget *shown = QApplication::activeModalWidget();
        if (shown != nullptr && shown != &dialog) {
            propertiesShown = true;
            for (const QString &text : settledCuts(shown)) {
                cut << QStringLiteral("properties: ") + text;
            }
            static_cast<QDialog *>(shown)->reject();
        }
    });
    properties->click();
    QVERIFY(propertiesShown);

    const QStringList missing = missingTexts(code);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qt_dialogs.moc"

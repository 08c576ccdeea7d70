#include "features/guides/presentation/guide_export_flow.h"

#include "core/localization/app_translations.h"
#include "features/guides/domain/guide_list_controller.h"
#include "ui/save_file_dialog.h"
#include "ui/widgets/message_bar.h"
#include "ui/widgets/panel_controls.h"

#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QShortcut>

namespace ventora {

namespace {

constexpr char32_t downloadIcon = 0xE2C4;
const QString csvKind = QStringLiteral("csv");

QString translated(const QString &source)
{
    return AppTranslations::text(source);
}

} // namespace

GuideExportFlow::GuideExportFlow(QWidget *page, GuideListController *controller)
    : QObject(page), _page(page), _controller(controller),
      _button(new PanelButton(AppTranslations::mark("Exportar…"), PanelButton::Kind::outlined, downloadIcon,
                              PanelButton::IconPlacement::leading, page)),
      _menu(new QMenu(page)), _shownPage(_menu->addAction(QString())), _allPages(_menu->addAction(QString())),
      _chooseFile(&SaveFileDialog::chooseFile)
{
    _button->setObjectName(QStringLiteral("export_guides"));
    _menu->setObjectName(QStringLiteral("export_guides_menu"));
    _shownPage->setObjectName(QStringLiteral("export_shown_page"));
    _allPages->setObjectName(QStringLiteral("export_all_pages"));
    connect(_button, &QAbstractButton::clicked, this, &GuideExportFlow::openMenu);
    connect(_shownPage, &QAction::triggered, this, [this] { start(GuideExportScope::shownPage); });
    connect(_allPages, &QAction::triggered, this, [this] { start(GuideExportScope::allPages); });
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &GuideExportFlow::openMenu);
    retranslate();
}

GuideExportFlow::~GuideExportFlow()
{
    // The page is going: an export on its way stops without a word.
    if (_export) {
        // Disconnecting comes first, so that cancelling cannot call finish() on a flow being
        // destroyed.
        disconnect(_export, nullptr, this, nullptr);
        _export->cancel();
    }
}

void GuideExportFlow::retranslate()
{
    _shownPage->setText(translated(AppTranslations::mark("Exportar esta página")));
    _allPages->setText(translated(AppTranslations::mark("Exportar todas as páginas")));
    _button->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_E).toString(QKeySequence::NativeText));
    _menu->setAccessibleName(translated(AppTranslations::mark("Exportar…")));
}

// The enabled state set here is also what openMenu() and start() check, so a busy or hidden list
// blocks the export by every route.
void GuideExportFlow::refresh(bool pageShown, bool busy)
{
    _button->setVisible(pageShown);
    _button->setEnabled(pageShown && !busy && !_export);
}

void GuideExportFlow::openMenu()
{
    // The shortcut arrives here without going through the button, so the button's state has to be
    // checked by hand.
    if (!_button->isVisible() || !_button->isEnabled()) {
        return;
    }
    _menu->popup(_button->mapToGlobal(QPoint(0, _button->height())));
}

void GuideExportFlow::start(GuideExportScope scope)
{
    if (_export || !_button->isEnabled()) {
        return;
    }
    const QString caption = translated(AppTranslations::mark("Exportar guias"));
    const QString suggested =
        SaveFileDialog::suggestedPath(csvKind, translated(AppTranslations::mark("guias.csv")));
    const QString filter = translated(AppTranslations::mark("Ficheiros CSV")) + QStringLiteral(" (*.csv)");
    const QPointer<GuideExportFlow> self(this);
    const QString path = _chooseFile(_page, caption, suggested, filter);
    // The dialog ran its own loop: the list may have changed or gone meanwhile.
    if (!self || path.isEmpty() || !_button->isEnabled()) {
        return;
    }
    _export = new GuideExport(*_controller, scope, path, this);
    connect(_export, &GuideExport::progressed, this, &GuideExportFlow::showProgress);
    connect(_export, &GuideExport::finished, this, &GuideExportFlow::finish);
    Q_EMIT runningChanged();
    if (scope == GuideExportScope::allPages) {
        _progress = new QProgressDialog(_page);
        _progress->setObjectName(QStringLiteral("export_progress"));
        _progress->setWindowTitle(caption);
        _progress->setCancelButtonText(translated(AppTranslations::mark("Cancelar")));
        _progress->setWindowModality(Qt::WindowModal);
        _progress->setAutoClose(false);
        _progress->setAutoReset(false);
        _progress->setMinimumDuration(0);
        _progress->setMinimumWidth(360);
        // Its button, and Esc or the window's close.
        connect(_progress, &QProgressDialog::canceled, _export, &GuideExport::cancel);
        connect(_progress, &QDialog::rejected, _export, &GuideExport::cancel);
        showProgress();
        _progress->show();
    }
    _export->run();
}

void GuideExportFlow::showProgress()
{
    if (!_progress || !_export) {
        return;
    }
    _progress->setLabelText(translated(AppTranslations::mark("A exportar a página %1 de %2…"))
                                .arg(_export->page())
                                .arg(_export->pageCount()));
    _progress->setRange(0, int(_export->pageCount()));
    // Counts the pages already done: while page 3 of 5 is exported, the bar stands at 2 of 5. A
    // modal progress dialog processes pending events inside setValue(), so a cancel can arrive
    // during this call; it therefore comes last.
    _progress->setValue(int(_export->page() - 1));
}

void GuideExportFlow::finish()
{
    GuideExport *done = _export;
    _export = nullptr;
    if (_progress) {
        disconnect(_progress, nullptr, done, nullptr);
        _progress->hide();
        _progress->deleteLater();
    }
    done->deleteLater();
    QString message;
    switch (done->outcome().value_or(GuideExportOutcome::cancelled)) {
    case GuideExportOutcome::written:
        SaveFileDialog::rememberFolder(csvKind, done->path());
        message = AppTranslations::mark("Exportação concluída") + QStringLiteral(": ") +
                  QFileInfo(done->path()).fileName();
        break;
    case GuideExportOutcome::cancelled:
        message = AppTranslations::mark("Exportação cancelada. Nenhum ficheiro foi gravado.");
        break;
    case GuideExportOutcome::switched:
        message = AppTranslations::mark("Exportação cancelada: a empresa ou o contexto mudou.");
        break;
    case GuideExportOutcome::loadFailed:
        message = AppTranslations::mark("Não foi possível exportar as guias") + QStringLiteral(": ") +
                  translated(done->reason());
        break;
    case GuideExportOutcome::writeFailed:
        message = AppTranslations::mark("Não foi possível gravar o ficheiro") + QStringLiteral(": ") +
                  done->reason();
        break;
    }
    MessageBar::showMessage(_page, message);
    Q_EMIT runningChanged();
}

} // namespace ventora

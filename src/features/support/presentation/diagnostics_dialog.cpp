#include "features/support/presentation/diagnostics_dialog.h"

#include "core/diagnostics/diagnostic_report.h"
#include "core/localization/app_translations.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/panel_controls.h"
#include "ui/widgets/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace ventora {

DiagnosticsDialog::DiagnosticsDialog(const QString &sessionId, QWidget *parent)
    : QDialog(parent), _report(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("diagnostics_dialog"));
    setWindowTitle(AppTranslations::text(AppTranslations::mark("Diagnóstico")));
    setMinimumSize(440, 340);

    // clang-format off
    auto *intro = paragraphText(AppTranslations::mark("Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha."), QStringLiteral("diagnostic_intro"), this);
    // clang-format on
    intro->setProperty(style_properties::role, style_properties::subdued);

    _report->setObjectName(QStringLiteral("diagnostic_text"));
    _report->setReadOnly(true);
    _report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    _report->setPlainText(diagnosticReport(DiagnosticJournal::last(), sessionId));
    _report->setAccessibleName(windowTitle());

    auto *copy = new PanelButton(AppTranslations::mark("Copiar"), PanelButton::Kind::outlined, std::nullopt,
                                 PanelButton::IconPlacement::leading, this);
    copy->setObjectName(QStringLiteral("copy_diagnostic"));
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(report()); });
    auto *close = new PanelButton(AppTranslations::mark("Fechar"), PanelButton::Kind::filled, std::nullopt,
                                  PanelButton::IconPlacement::leading, this);
    close->setObjectName(QStringLiteral("close_diagnostic"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new ButtonRowLayout;
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(intro);
    layout->addWidget(_report, 1);
    layout->addLayout(buttons);
}

QString DiagnosticsDialog::report() const
{
    return _report->toPlainText();
}

} // namespace ventora

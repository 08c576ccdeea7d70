#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace ventora {

// "Diagnóstico": what the diagnostic record of the last sign-in or load held, as read-only
// text that the user can copy for support. Identifiers appear abbreviated; the record never
// holds a password.
class DiagnosticsDialog : public QDialog {
    Q_OBJECT

public:
    // `sessionId` is the session in force; empty when none.
    explicit DiagnosticsDialog(const QString &sessionId, QWidget *parent = nullptr);

    QString report() const;

private:
    QPlainTextEdit *_report;
};

} // namespace ventora

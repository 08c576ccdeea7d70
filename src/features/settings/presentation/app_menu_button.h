#pragma once

#include <QToolButton>
#include <memory>

class QDialog;
class QMenu;

namespace ventora {

class AccessContext;

// The title bar's application menu: the selected company (disabled), "Configurações",
// once a company is selected "Trocar empresa", then "Diagnóstico" and "Sobre", and, with a
// company, "Sair".
class AppMenuButton : public QToolButton {
    Q_OBJECT

public:
    explicit AppMenuButton(QWidget *parent = nullptr);

    // Lists the entries for the session as it is now; runs each time the menu opens.
    void refreshMenu();

private:
    void retranslate();
    // The session's selected company; none without a session scope or a selection.
    std::shared_ptr<const AccessContext> selectedCompany() const;
    void openSettings();
    void switchCompany();
    void logout();
    void openDiagnostics();
    void openAbout();
    static void showDialog(QDialog *dialog);

    QMenu *_menu;
};

} // namespace ventora

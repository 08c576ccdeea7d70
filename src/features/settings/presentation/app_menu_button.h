#pragma once

#include <QToolButton>
#include <functional>

class QMenu;

namespace ventora {

class AppSessionScope;

// The title bar's application menu: the selected company (disabled), "Configurações",
// and, once a company is selected, "Trocar empresa" and "Sair".
class AppMenuButton : public QToolButton {
    Q_OBJECT

public:
    // Builds the company switch page for the scope's store; set by the company
    // screens. Without it the entry stays visible but does nothing.
    using CompanySwitchPageFactory = std::function<QWidget *(AppSessionScope &scope)>;
    static void setCompanySwitchPageFactory(CompanySwitchPageFactory factory);

    explicit AppMenuButton(QWidget *parent = nullptr);

    // Lists the entries for the session as it is now; runs each time the menu opens.
    void refreshMenu();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void openSettings();
    void switchCompany();
    void logout();

    QMenu *_menu;
};

} // namespace ventora

#pragma once

#include "core/session/authorized_context.h"
#include "ui/navigator.h"
#include "ui/settings_listener.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class QVBoxLayout;

namespace ventora {

class AuthorizedContextController;
class BusyIndicator;
class ProfileMenuCard;
class Text;
class TextButton;

// "/authorization/contexts": the fixed tables, and the operational profiles the service
// authorizes for the selected company, one card each, to choose the one to work in.
// Owns its controller and disposes it when it goes.
class AuthorizedContextPage : public QWidget, public BackInterceptor, public ArrivalFocus {
    Q_OBJECT

public:
    // `autoLoad`: load right after the first frame; also makes the back action sign out.
    // `left`: the context the user worked in before coming back here; its card takes the focus.
    AuthorizedContextPage(AuthorizedContextController *controller, std::function<void()> onLogout,
                          bool autoLoad, QWidget *parent = nullptr,
                          std::shared_ptr<const AuthorizedContext> left = {});
    ~AuthorizedContextPage() override;

    AuthorizedContextController *controller() const { return _controller; }
    bool autoLoad() const { return _autoLoad; }

    BackDecision backRequested() override;
    // The signed-in start of a company: its back action is "Sair".
    bool backSignsOut() const override { return _autoLoad; }
    // The card of the context left, else the first context card, once loaded.
    QWidget *arrivalFocus() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void rebuildCards();
    void logout();
    void select(std::shared_ptr<const AuthorizedContext> context);
    ProfileMenuCard *focusCard() const;

    static QCoro::Task<void> runSelection(QPointer<AuthorizedContextPage> self,
                                          std::shared_ptr<const AuthorizedContext> context);

    AuthorizedContextController *_controller;
    std::function<void()> _onLogout;
    bool _autoLoad;
    bool _started = false;
    SettingsListener _settingsListener;
    QString _shownFailure;

    ProfileMenuCard *_fixedTables = nullptr;
    TextButton *_load = nullptr;
    BusyIndicator *_busy = nullptr;
    Text *_selectionFailed = nullptr;
    Text *_idle = nullptr;
    Text *_failure = nullptr;
    TextButton *_backToLogin = nullptr;
    Text *_count = nullptr;
    QWidget *_cardBox = nullptr;
    QVBoxLayout *_cards = nullptr;
    QList<ProfileMenuCard *> _profileCards;
    // The context of each card, in the same order.
    QList<std::shared_ptr<const AuthorizedContext>> _profileCardContexts;
    QList<std::shared_ptr<const AuthorizedContext>> _cardContexts;
    std::shared_ptr<const AuthorizedContext> _left;
};

} // namespace ventora

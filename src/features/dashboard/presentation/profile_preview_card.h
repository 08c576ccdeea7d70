#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>

class QLabel;

namespace ventora {

class PanelButton;
class Text;

// One profile of the overview: icon and title, a description, the transporter's internal functions as chips
// when there are any, the "Protótipo" tag, and the button that opens the profile's demonstration
// ("profile_access_<title>").
class ProfilePreviewCard : public QFrame {
    Q_OBJECT

public:
    // `title`, `description` and `roles` are European Portuguese source texts.
    ProfilePreviewCard(char32_t icon, const QString &title, const QString &description, QStringList roles,
                       std::function<void()> onAccess, QWidget *parent = nullptr);

    PanelButton *accessButton() const { return _access; }

private:
    QLabel *_icon;
    Text *_title;
    PanelButton *_access;
};

} // namespace ventora

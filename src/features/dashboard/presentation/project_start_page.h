#pragma once

#include <QWidget>
#include <functional>

class QFrame;

namespace ventora {

class Text;

// The route "/demo": the demonstration's welcome, leading to the profile overview. "Sair" is offered only
// when a sign-out action is given.
class ProjectStartPage : public QWidget {
    Q_OBJECT

public:
    explicit ProjectStartPage(std::function<void()> onLogout = {}, QWidget *parent = nullptr);

private:
    Text *_productName;
    QFrame *_divider;
};

} // namespace ventora

#pragma once

#include <QWidget>

namespace ventora {

// Stands in for a screen that is still being built: its title, the application menu
// and a sentence saying the area is on its way. The route and its guards are the real ones.
class ComingSoonPage : public QWidget {
    Q_OBJECT

public:
    explicit ComingSoonPage(const QString &titleSource, QWidget *parent = nullptr);
};

} // namespace ventora

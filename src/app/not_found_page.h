#pragma once

#include <QWidget>

namespace ventora {

// What a route that does not exist, or whose argument is unusable, shows.
class NotFoundPage : public QWidget {
    Q_OBJECT

public:
    explicit NotFoundPage(QWidget *parent = nullptr);
};

} // namespace ventora

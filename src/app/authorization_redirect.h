#pragma once

#include <QWidget>
#include <any>

namespace ventora {

// Shown in place of a screen whose guard failed: only a busy indicator. Once, after
// the frame in which it was inserted, it moves on as soon as its route is the current
// one (at once, or when the pages above it close): to "/" with every other route
// removed, or in place of its own route to `target` with `entry` as the argument.
class AuthorizationRedirect : public QWidget {
    Q_OBJECT

public:
    AuthorizationRedirect(QString target, std::any entry, QWidget *parent = nullptr);

    const QString &target() const { return _target; }
    const std::any &entry() const { return _entry; }

private:
    void moveOn();

    QString _target;
    std::any _entry;
};

} // namespace ventora

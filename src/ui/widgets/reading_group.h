#pragma once

#include <QFrame>

namespace ventora {

// A block of read-only lines under a title that the keyboard can reach: Tab, or the
// up and down arrows between blocks, stop on it, and assistive technology reads it as a
// group named by its title whose description is its lines.
class ReadingGroup : public QFrame {
    Q_OBJECT

public:
    explicit ReadingGroup(QWidget *parent = nullptr);

    // `title` and `lines` as shown, in the language in force.
    void setReading(const QString &title, const QStringList &lines);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace ventora

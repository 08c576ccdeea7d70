#pragma once

#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace ventora {

class Text;

// A page's title bar: the back arrow when the page can be closed, the title, then
// the page's actions (menu buttons) at the end.
class TitleBar : public QWidget {
    Q_OBJECT

public:
    explicit TitleBar(const QString &titleSource, QWidget *parent = nullptr);

    Text *title() const { return _title; }
    QToolButton *backButton() const { return _back; }
    // Places `action` at the end of the bar; the bar takes it over.
    void addAction(QWidget *action);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    QToolButton *_back;
    Text *_title;
    QHBoxLayout *_actions;
};

} // namespace ventora

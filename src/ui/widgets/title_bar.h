#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace ventora {

class MemorySessionStore;
class Text;

// A page's title bar: the back arrow when the page can be closed, the title, then
// the page's actions (menu buttons) at the end. Under the title, one line names the
// company and the context in force while there is one.
class TitleBar : public QWidget {
    Q_OBJECT

public:
    explicit TitleBar(const QString &titleSource, QWidget *parent = nullptr);

    Text *title() const { return _title; }
    // "RECIVALE · Produtor · Estabelecimento de Braga"; hidden while no company is chosen.
    Text *place() const { return _place; }
    QToolButton *backButton() const { return _back; }
    // Places `action` at the end of the bar; the bar takes it over.
    void addAction(QWidget *action);
    // The screen's name for the window title where the bar shows none or the product's.
    void setScreenTitle(const QString &source) { _screenTitle = source; }
    // The screen's name in the shown language, from setScreenTitle() or else the title.
    QString screenTitle() const;

    // "<screen title> — Ventora" for `page`, from the first title bar in it.
    static QString windowTitleOf(const QWidget *page);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void refreshPlace();

    QToolButton *_back;
    Text *_title;
    Text *_place;
    QHBoxLayout *_actions;
    QString _screenTitle;
    QPointer<MemorySessionStore> _placeWatch;
};

} // namespace ventora

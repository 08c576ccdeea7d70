#pragma once

#include <QListView>

namespace ventora {

// The cards of one page of guides. It is as tall as its cards, so the screen around it
// scrolls, not the view. A click, Enter or Space asks to open the current guide; Page Up,
// Page Down, Alt+Left and Alt+Right ask for the previous or next page. Whether any of it
// happens is for the screen and its controller to decide.
class GuideListView : public QListView {
    Q_OBJECT

public:
    explicit GuideListView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Lays the cards out again, for a change of language or theme.
    void relayout();
    void reset() override;

Q_SIGNALS:
    void openRequested(const QModelIndex &index);
    void previousPageRequested();
    void nextPageRequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class PageKey { none, previous, next };
    static PageKey pageKey(const QKeyEvent *event);
};

} // namespace ventora

#pragma once

#include "ui/widgets/column_list_view.h"

namespace ventora {

// The cards of one page of guides, in the screen's scrolling column. A click, Enter or
// Space asks to open the current guide; Page Up, Page Down, Alt+Left and Alt+Right ask for
// the previous or next page. Whether any of it happens is for the screen and its
// controller to decide.
class GuideListView : public ColumnListView {
    Q_OBJECT

public:
    explicit GuideListView(QWidget *parent = nullptr);

Q_SIGNALS:
    void openRequested(const QModelIndex &index);
    void previousPageRequested();
    void nextPageRequested();

protected:
    int measure(const QModelIndex &index, int width) const override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class PageKey { none, previous, next };
    static PageKey pageKey(const QKeyEvent *event);
};

} // namespace ventora

#pragma once

#include "ui/widgets/column_list_view.h"

namespace ventora {

// The cards of one page of guides, in the screen's scrolling column. A click, Enter or
// Space asks to open the current guide; whether it opens is for the screen and its
// controller to decide.
class GuideListView : public ColumnListView {
    Q_OBJECT

public:
    explicit GuideListView(QWidget *parent = nullptr);

Q_SIGNALS:
    void openRequested(const QModelIndex &index);

protected:
    int measure(const QModelIndex &index, int width) const override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace ventora

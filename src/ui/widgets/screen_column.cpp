#include "ui/widgets/screen_column.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ventora {

ScreenColumn::ScreenColumn(int maximumWidth, QWidget *parent)
    : QScrollArea(parent), _column(new QWidget), _layout(new QVBoxLayout(_column))
{
    setObjectName(QStringLiteral("screen_column"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Not a stop of its own: a screen reader would find an unnamed focusable filler, and the
    // page keys scroll it from any control on it.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    auto *centre = new QHBoxLayout(content);
    centre->setContentsMargins(24, 16, 24, 24);
    centre->addStretch(1);
    _column->setObjectName(QStringLiteral("screen_column_content"));
    _column->setMaximumWidth(maximumWidth);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(12);
    centre->addWidget(_column, 100);
    centre->addStretch(1);
    setWidget(content);
    // setWidget() turns the content's own fill on, which would cover the screen's
    // background (the neutral one of the consultation screens among them).
    content->setAutoFillBackground(false);
}

void ScreenColumn::holdHeight(bool held)
{
    widget()->setMinimumHeight(held ? widget()->height() : 0);
}

QScrollArea *enclosingScrollArea(const QWidget *widget)
{
    for (QWidget *ancestor = widget->parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(ancestor);
        if (area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(widget)) {
            return area;
        }
    }
    return nullptr;
}

void revealInScrollArea(const QWidget *widget, const QRect &area, int margin)
{
    if (QScrollArea *scroll = enclosingScrollArea(widget)) {
        const QPoint centre = widget->mapTo(scroll->widget(), area.center());
        scroll->ensureVisible(centre.x(), centre.y(), area.width() / 2 + 1, area.height() / 2 + margin);
    }
}

} // namespace ventora

#include "ui/hover_rules.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

namespace ventora {

namespace {

void forgetWidgetsLeft()
{
    const QPoint pointer = QCursor::pos();
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->testAttribute(Qt::WA_UnderMouse) &&
            !(widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(pointer)))) {
            widget->setAttribute(Qt::WA_UnderMouse, false);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &leave);
            widget->update();
        }
    }
}

} // namespace

void HoverRules::install()
{
    static QObject *rules = nullptr;
    if (rules == nullptr && qApp != nullptr) {
        rules = new HoverRules(qApp);
        qApp->installEventFilter(rules);
    }
}

bool HoverRules::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->windowType() == Qt::Popup) {
        // Once Qt has given the pointer back to what lies under it.
        QTimer::singleShot(0, this, &forgetWidgetsLeft);
    }
    return false;
}

} // namespace ventora

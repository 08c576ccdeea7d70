#include "ui/first_frame.h"

#include <QEvent>
#include <QWindow>

namespace ventora {

namespace {

// Lives with the native window it watches, until its work has run.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWindow *window, std::function<void()> work) : QObject(window), _work(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued: the window paints the frame while it handles this event.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    _work();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> _work;
};

} // namespace

void afterFirstFrame(QWidget &window, std::function<void()> work)
{
    // The native window, made now if the widget was not shown yet.
    window.winId();
    new FirstFrameWatch(window.windowHandle(), std::move(work));
}

} // namespace ventora

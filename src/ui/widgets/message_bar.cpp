#include "ui/widgets/message_bar.h"

#include "core/settings/settings_controller.h"
#include "ui/accessibility.h"
#include "ui/scroll_rules.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/text.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace ventora {

namespace {
// Used both as the gap to the window's edges and as the space at either side of the text.
constexpr int margin = 16;
constexpr int barMaximumWidth = 640;
} // namespace

MessageBar::MessageBar(QWidget *window) : QFrame(window)
{
    setObjectName(QStringLiteral("message_bar"));
    setProperty(style_properties::surface, style_properties::inverse);
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, [this] {
        hide();
        releaseRoom();
    });
    window->installEventFilter(this);
    hide();
}

// Looks at direct children only, so the bar of a dialog that is itself a child of this window is
// not taken for the window's own.
MessageBar *MessageBar::of(QWidget *anywhere)
{
    if (anywhere == nullptr) {
        return nullptr;
    }
    return anywhere->window()->findChild<MessageBar *>(QString(), Qt::FindDirectChildrenOnly);
}

MessageBar *MessageBar::showMessage(QWidget *anywhere, const QString &source,
                                    std::chrono::milliseconds duration)
{
    return showMessage(anywhere, source, SettingsController::instance(), duration);
}

// Returns null only when there is no widget to start from. A message still on display is replaced,
// not queued.
MessageBar *MessageBar::showMessage(QWidget *anywhere, const QString &source, SettingsController &settings,
                                    std::chrono::milliseconds duration)
{
    if (anywhere == nullptr) {
        return nullptr;
    }
    MessageBar *bar = of(anywhere);
    if (bar == nullptr) {
        bar = new MessageBar(anywhere->window());
    }
    bar->display(source, settings, duration);
    return bar;
}

void MessageBar::display(const QString &source, SettingsController &settings,
                         std::chrono::milliseconds duration)
{
    delete _text;
    _text = new Text(source, settings, this);
    _text->setObjectName(QStringLiteral("message_bar_text"));
    _text->setWordWrap(true);
    _text->setForegroundRole(QPalette::ToolTipText);
    delete layout();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(margin, 14, margin, 14);
    row->addWidget(_text);
    QFrame::show();
    place();
    raise();
    _timer.start(duration);
    setAccessibleName(_text->text());
    // Screen readers are told about the message; it is gone before most would reach it.
    announce(this, _text->text());
}

// Empty once the bar is hidden, although the label lives on. Visibility is asked relative to the
// parent, so a message counts as shown even while the window itself is not on screen.
QString MessageBar::source() const
{
    return _text != nullptr && isVisibleTo(parentWidget()) ? _text->source() : QString();
}

QString MessageBar::text() const
{
    return _text != nullptr && isVisibleTo(parentWidget()) ? _text->text() : QString();
}

void MessageBar::place()
{
    QWidget *window = parentWidget();
    const int width = std::min(barMaximumWidth, window->width() - 2 * margin);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry((window->width() - width) / 2, window->height() - height - margin, width, height);
    if (!isVisibleTo(window)) {
        return;
    }
    if (!_windowMargins) {
        _windowMargins = window->contentsMargins();
    }
    // The strip beneath the content: the bar with room around it.
    const QMargins room(0, 0, 0, height + 2 * margin);
    if (window->contentsMargins() == *_windowMargins + room) {
        return;
    }
    // The window lays its content out again at once. The focused control, if it showed, is
    // brought back into view should the smaller page have put it out of sight.
    QWidget *focus = QApplication::focusWidget();
    const bool focusShown = focus != nullptr && window->isAncestorOf(focus) && !focus->visibleRegion().isEmpty();
    window->setContentsMargins(*_windowMargins + room);
    if (focusShown) {
        scrollIntoView(focus);
    }
}

void MessageBar::releaseRoom()
{
    if (_windowMargins && parentWidget() != nullptr) {
        parentWidget()->setContentsMargins(*_windowMargins);
    }
    _windowMargins.reset();
}

void MessageBar::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    place();
}

void MessageBar::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // Not when the window itself goes: the bar comes back with it.
    if (isHidden()) {
        releaseRoom();
    }
}

bool MessageBar::event(QEvent *event)
{
    // The text asks for room again once it has its style, and so its real line count.
    if (event->type() == QEvent::LayoutRequest && _text != nullptr && parentWidget() != nullptr) {
        place();
    }
    return QFrame::event(event);
}

bool MessageBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the event goes on to the window as usual.
    if (watched == parentWidget() && event->type() == QEvent::Resize && _text != nullptr) {
        place();
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace ventora

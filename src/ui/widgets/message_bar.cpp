#include "ui/widgets/message_bar.h"

#include "core/settings/settings_controller.h"
#include "ui/accessibility.h"
#include "ui/theme/style_properties.h"
#include "ui/widgets/text.h"

#include <QEvent>
#include <QHBoxLayout>

namespace ventora {

namespace {
constexpr int margin = 16;
constexpr int barMaximumWidth = 640;
} // namespace

MessageBar::MessageBar(QWidget *window) : QFrame(window)
{
    setObjectName(QStringLiteral("message_bar"));
    setProperty(style_properties::surface, style_properties::inverse);
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
    hide();
}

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
    place();
    QFrame::show();
    raise();
    _timer.start(duration);
    setAccessibleName(_text->text());
    // Screen readers are told about the message; it is gone before most would reach it.
    announce(this, _text->text());
}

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
    const QWidget *window = parentWidget();
    const int width = std::min(barMaximumWidth, window->width() - 2 * margin);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry((window->width() - width) / 2, window->height() - height - margin, width, height);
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
    if (watched == parentWidget() && event->type() == QEvent::Resize && _text != nullptr) {
        place();
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace ventora

#pragma once

#include <QFrame>
#include <QMargins>
#include <QTimer>
#include <chrono>
#include <optional>

namespace ventora {

class SettingsController;
class Text;

// The one transient message of a window, shown at the bottom of the window and announced to
// assistive technology. A new message replaces the one on screen. While it shows, it has a
// strip of the window to itself: the window's content is laid out above it, so that the bar
// never hides a control, and the control that has the focus (mostly the one that led to the
// message) is scrolled back into view if the smaller page left it below the fold.
class MessageBar : public QFrame {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultDuration = std::chrono::seconds(4);

    // Shows the translation of `source` at the bottom of the window holding `anywhere`.
    static MessageBar *showMessage(QWidget *anywhere, const QString &source,
                                   std::chrono::milliseconds duration = defaultDuration);
    static MessageBar *showMessage(QWidget *anywhere, const QString &source, SettingsController &settings,
                                   std::chrono::milliseconds duration = defaultDuration);
    // The bar of the window holding `anywhere`, if one was ever shown there.
    static MessageBar *of(QWidget *anywhere);

    // The source text of the message on screen; empty once it has gone.
    QString source() const;
    // What is shown, translated.
    QString text() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MessageBar(QWidget *window);
    void display(const QString &source, SettingsController &settings, std::chrono::milliseconds duration);
    void place();
    // Gives the window's content all of the window again.
    void releaseRoom();

    Text *_text = nullptr;
    QTimer _timer;
    // The window's own contents margins, while the bar takes room beneath them.
    std::optional<QMargins> _windowMargins;
};

} // namespace ventora

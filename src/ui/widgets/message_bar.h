#pragma once

#include <QFrame>
#include <QTimer>
#include <chrono>

namespace ventora {

class SettingsController;
class Text;

// The one transient message of a window, shown over the bottom of its content and
// announced to assistive technology. A new message replaces the one on screen.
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MessageBar(QWidget *window);
    void display(const QString &source, SettingsController &settings, std::chrono::milliseconds duration);
    void place();

    Text *_text = nullptr;
    QTimer _timer;
};

} // namespace ventora

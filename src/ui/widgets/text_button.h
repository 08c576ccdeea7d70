#pragma once

#include <QPointer>
#include <QPushButton>

namespace ventora {

class SettingsController;

// A push button whose caption is a European Portuguese source text, shown translated
// and refreshed on every change of the settings, like Text.
class TextButton : public QPushButton {
    Q_OBJECT

public:
    explicit TextButton(const QString &source, QWidget *parent = nullptr);
    TextButton(const QString &source, SettingsController &settings, QWidget *parent = nullptr);

    const QString &source() const { return _source; }
    void setSource(const QString &source);

private:
    void retranslate();

    QString _source;
    QPointer<SettingsController> _settings;
};

} // namespace ventora

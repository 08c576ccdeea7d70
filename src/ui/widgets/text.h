#pragma once

#include <QLabel>
#include <QPointer>

namespace ventora {

class SettingsController;

// The screens' label for every literal text: it keeps the European Portuguese source
// and shows its translation, refreshed on every change of the settings, so a change
// of language shows at once on every open screen.
class Text : public QLabel {
    Q_OBJECT

public:
    explicit Text(const QString &source = {}, QWidget *parent = nullptr);
    // Follows `settings` instead of the process-wide instance.
    Text(const QString &source, SettingsController &settings, QWidget *parent = nullptr);

    const QString &source() const { return _source; }
    void setSource(const QString &source);
    // Shows `text` exactly as given, in every language: for what the service sends
    // (company names, guide data), which is data, not interface.
    void setVerbatim(const QString &text);
    bool verbatim() const { return _verbatim; }

private:
    void retranslate();

    QString _source;
    bool _verbatim = false;
    QPointer<SettingsController> _settings;
};

} // namespace ventora

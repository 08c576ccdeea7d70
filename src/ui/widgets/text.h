#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QVarLengthArray>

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
    // A screen's title or a section's heading: assistive technology gets the heading role.
    void setHeading(bool heading) { _heading = heading; }
    bool isHeading() const { return _heading; }

    // QLabel lays its text out again, shaping it anew, on every call; layouts ask for
    // the same few widths many times while a screen is built and shown. The heights
    // given are kept while nothing the measure reads has changed.
    int heightForWidth(int width) const override;

private:
    // What QLabel's measure of a text depends on.
    struct Measured {
        QString text;
        QFont font;
        QMargins contents;
        QSize minimum;
        Qt::TextInteractionFlags interaction;
        int margin = 0;
        int indent = 0;
        // Fonts sized in points measure differently on a screen of another density.
        int dpi = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::PlainText;
        bool wordWrap = false;
        bool buddy = false;

        bool operator==(const Measured &) const = default;
    };
    struct Height {
        int width;
        int height;
    };

    void retranslate();
    Measured measured() const;

    QString _source;
    bool _verbatim = false;
    bool _heading = false;
    QPointer<SettingsController> _settings;
    mutable Measured _measuredFor;
    mutable QVarLengthArray<Height, 8> _heights;
};

} // namespace ventora

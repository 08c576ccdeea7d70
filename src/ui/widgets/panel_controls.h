#pragma once

#include "ui/widgets/glyph.h"
#include "ui/widgets/text_button.h"

#include <QFont>
#include <QLayout>
#include <optional>

namespace ventora {

class Text;

// A button with an optional icon before or after its caption, drawn in the look its
// kind names.
class PanelButton : public TextButton {
    Q_OBJECT

public:
    enum class Kind {
        filled,   // the theme's primary button
        outlined, // bordered, primary caption
        text,     // no border or fill, primary caption
        tonal     // secondary-container fill
    };
    enum class IconPlacement { leading, trailing };

    PanelButton(const QString &source, Kind kind, std::optional<char32_t> icon = std::nullopt,
                IconPlacement placement = IconPlacement::leading, QWidget *parent = nullptr);

    Kind kind() const { return _kind; }

private:
    Kind _kind;
    std::optional<char32_t> _icon;
};

// Buttons side by side, all as tall as the tallest; one under the other where the width
// does not hold them in one line (long captions, narrow windows), so none is cut.
// Buttons that expand horizontally share the spare width, or fill it once stacked.
class ButtonRowLayout : public QLayout {
    Q_OBJECT

public:
    explicit ButtonRowLayout(QWidget *parent = nullptr);
    ~ButtonRowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return static_cast<int>(_items.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<QLayoutItem *> visibleItems() const;
    int oneLineWidth() const;
    int lineHeight() const;

    QList<QLayoutItem *> _items;
};

// A word-wrapped translated paragraph named `objectName`; `role` is one of the label
// roles of style_properties.h, or empty.
Text *paragraphText(const QString &source, const QString &objectName, QWidget *parent,
                    const QString &role = QString());
// A word-wrapped translated label at `pixelSize`.
Text *panelText(const QString &source, int pixelSize, QFont::Weight weight = QFont::Normal,
                QWidget *parent = nullptr);
// One icon glyph at `pixelSize`, decoration only.
Glyph *panelIcon(char32_t icon, int pixelSize, QWidget *parent = nullptr);

} // namespace ventora

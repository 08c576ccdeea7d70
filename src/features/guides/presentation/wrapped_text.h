#pragma once

#include <QFont>
#include <QLabel>
#include <QPointF>
#include <QString>

class QPainter;

namespace ventora {

// Text laid out to a width, breaking between words and, where one word is wider than the
// line (numbers and codes the service sends in one piece), inside it: guide data must
// never widen a screen past its window.
namespace wrappedText {

// The height `text` takes at `width` in `font`; with `maxLines` above 0, at most that many
// lines.
int height(const QString &text, const QFont &font, int width, int maxLines = 0);
// The width of `text` on one line.
int naturalWidth(const QString &text, const QFont &font);
// Draws `text` with its top left at `topLeft`, in the painter's pen. With `maxLines` above
// 0 and more text than fits, the last line ends in an ellipsis. Returns the height used.
int draw(QPainter &painter, QPointF topLeft, const QString &text, const QFont &font, int width,
         int maxLines = 0);

} // namespace wrappedText

// A label for guide data: wraps as wrappedText does and asks for the height that needs,
// so that a long code or name grows the screen downwards, never sideways. The style's
// label roles and accessibility are those of any QLabel; the text is shown as given.
class WrappingLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappingLabel(const QString &text = {}, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ventora

#include "features/guides/presentation/wrapped_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace ventora {

namespace {

// Lays `layout` out in lines of `width`, stopping after `maxLines` when that is above 0.
// Returns the height of the lines laid out.
qreal layOut(QTextLayout &layout, int width, int maxLines)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    int lines = 0;
    while (maxLines <= 0 || lines < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        // A label narrower than its margins can pass a width of 0 or less; each line then gets 1
        // instead.
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++lines;
    }
    layout.endLayout();
    return y;
}

int measureNaturalWidth(const QString &text, const QFont &font)
{
    // Measured as draw() lays it out, so that a text given its natural width keeps to one line.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qreal width = 0;
    if (line.isValid()) {
        line.setLineWidth(1e6);
        width = line.naturalTextWidth();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(width)) + 1;
}

// What a text measures in a font: its height at a width, or its natural width. Shaping a text is
// the costly part of a layout pass, and the layouts ask the same texts again and again:
// each label for its height at every pass, every card for its action and its state.
struct Measure {
    enum class Kind { height, naturalWidth };

    Kind kind;
    QString text;
    QFont font;
    int width = 0;
    int maxLines = 0;

    friend bool operator==(const Measure &, const Measure &) = default;
};

size_t qHash(const Measure &measure, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(measure.kind), measure.text, measure.font, measure.width,
                      measure.maxLines);
}

template<typename Compute> int remembered(Measure measure, Compute compute)
{
    // Enough for every text of a few screens; forgotten at once when full, so it never
    // grows with what the service sends.
    constexpr qsizetype capacity = 4096;
    static QHash<Measure, int> measured;
    const auto found = measured.constFind(measure);
    if (found != measured.cend()) {
        return *found;
    }
    if (measured.size() >= capacity) {
        measured.clear();
    }
    const int value = compute();
    measured.insert(std::move(measure), value);
    return value;
}

} // namespace

namespace wrappedText {

int height(const QString &text, const QFont &font, int width, int maxLines)
{
    if (text.isEmpty()) {
        return 0;
    }
    return remembered({Measure::Kind::height, text, font, width, maxLines}, [&] {
        QTextLayout layout(text, font);
        return static_cast<int>(std::ceil(layOut(layout, width, maxLines)));
    });
}

int naturalWidth(const QString &text, const QFont &font)
{
    return remembered({Measure::Kind::naturalWidth, text, font},
                      [&] { return measureNaturalWidth(text, font); });
}

int draw(QPainter &painter, QPointF topLeft, const QString &text, const QFont &font, int width, int maxLines)
{
    if (text.isEmpty()) {
        return 0;
    }
    QTextLayout layout(text, font);
    const qreal used = layOut(layout, width, maxLines);
    const int count = layout.lineCount();
    // The text is not empty here and layOut() makes at least one line, so count - 1 is a valid
    // index.
    const QTextLine last = layout.lineAt(count - 1);
    // With maxLines 2 and 50 characters, a second line starting at 18 and holding 17 ends at 35,
    // short of 50, so the text is cut.
    const bool cut = maxLines > 0 && last.textStart() + last.textLength() < text.size();
    if (!cut) {
        layout.draw(&painter, topLeft);
        return static_cast<int>(std::ceil(used));
    }
    for (int index = 0; index < count - 1; ++index) {
        layout.lineAt(index).draw(&painter, topLeft);
    }
    // The last line shows as much of the rest as fits, then an ellipsis.
    const QFontMetrics metrics(font);
    // Elided from the start of the last line, not from where it broke, so that the ellipsis falls
    // at the end of the full width.
    const QString rest = metrics.elidedText(text.mid(last.textStart()), Qt::ElideRight, width);
    const QFont previous = painter.font();
    painter.setFont(font);
    // drawText() takes a baseline, whereas the lines above were drawn from the layout's top left,
    // hence the added ascent.
    painter.drawText(topLeft + QPointF(0, last.y() + last.ascent()), rest);
    painter.setFont(previous);
    return static_cast<int>(std::ceil(used));
}

} // namespace wrappedText

WrappingLabel::WrappingLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappingLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int horizontal = margins.left() + margins.right();
    // The preferred width fits the text on one line; wrapping starts only when the layout gives
    // less.
    const int width = wrappedText::naturalWidth(text(), font()) + horizontal;
    return {width, heightForWidth(width)};
}

QSize WrappingLabel::minimumSizeHint() const
{
    // Any width will do: the text takes more lines instead.
    const QMargins margins = contentsMargins();
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 4 + margins.left() + margins.right(),
            metrics.height() + margins.top() + margins.bottom()};
}

int WrappingLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = width - margins.left() - margins.right();
    const QFontMetrics metrics(font());
    // wrappedText::height() is 0 for empty text, so the font's height is the floor: an empty label
    // with a 16 pixel font and margins of 4 above and below still asks for 24.
    return std::max(metrics.height(), wrappedText::height(text(), font(), inner)) + margins.top() +
           margins.bottom();
}

void WrappingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Set before drawing because wrappedText::draw() uses the painter's pen as it finds it.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = contentsRect();
    wrappedText::draw(painter, area.topLeft(), text(), font(), area.width());
}

} // namespace ventora

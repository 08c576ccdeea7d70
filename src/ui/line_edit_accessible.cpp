#include "ui/line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

namespace ventora {

namespace {

// Where the pieces of `kind` begin and end in `text`, from 0 to its length.
QList<int> boundaries(const QString &text, QAccessible::TextBoundaryType kind)
{
    QList<int> found{0};
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (kind) {
    case QAccessible::CharBoundary:
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        // One line: the whole text.
        if (!text.isEmpty()) {
            found.append(int(text.size()));
        }
        return found;
    }
    QTextBoundaryFinder finder(type, text);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        // A word's pieces are the words and the runs between them.
        if (type != QTextBoundaryFinder::Word ||
            (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))) {
            found.append(at);
        }
    }
    if (found.constLast() != text.size()) {
        found.append(int(text.size()));
    }
    return found;
}

// The piece [start, end) that holds `offset`; at the end of the text, the last piece,
// except for characters, where nothing follows the last one.
std::pair<int, int> pieceAt(const QList<int> &cuts, int offset, QAccessible::TextBoundaryType kind)
{
    const int length = cuts.constLast();
    if (offset >= length) {
        if (kind == QAccessible::CharBoundary || cuts.size() < 2) {
            return {length, length};
        }
        return {cuts.at(cuts.size() - 2), length};
    }
    const auto after = std::upper_bound(cuts.cbegin(), cuts.cend(), offset);
    return {*(after - 1), *after};
}

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *field) : QAccessibleWidget(field, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return shown();
        }
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind != QAccessible::Value || !writable() || field()->echoMode() != QLineEdit::Normal) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        field()->setText(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !state.readOnly;
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text as a reader may hear it: the mask characters of a hidden one.
    QString text(int start, int end) const override
    {
        const QString whole = shown();
        start = std::clamp(start, 0, int(whole.size()));
        end = end < 0 ? int(whole.size()) : std::clamp(end, start, int(whole.size()));
        return whole.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = field()->selectionEnd();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0) {
            field()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0) {
            field()->setSelection(start, end - start);
        }
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }
    QRect characterRect(int offset) const override
    {
        // From the caret, whose place Qt knows after scrolling, by the widths between.
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QString whole = shown();
        const QFontMetrics metrics(field()->font());
        const int caretAt = std::min(field()->cursorPosition(), int(whole.size()));
        offset = std::clamp(offset, 0, int(whole.size()));
        const int x = caret.center().x() + metrics.horizontalAdvance(whole.left(offset)) -
                      metrics.horizontalAdvance(whole.left(caretAt));
        const int width = offset < whole.size() ? metrics.horizontalAdvance(whole.at(offset)) : 0;
        return QRect(field()->mapToGlobal(QPoint(x, caret.top())), QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        field()->setCursorPosition(end);
        field()->setCursorPosition(start);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int *start, int *end) const override
    {
        return piece(offset, kind, 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int *start,
                             int *end) const override
    {
        return piece(offset, kind, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int *start,
                            int *end) const override
    {
        return piece(offset, kind, 1, start, end);
    }

    void deleteText(int start, int end) override
    {
        if (writable()) {
            field()->setText(field()->text().remove(start, end - start));
        }
    }
    void insertText(int offset, const QString &text) override
    {
        if (writable()) {
            field()->setText(field()->text().insert(offset, text));
            field()->setCursorPosition(offset + int(text.size()));
        }
    }
    void replaceText(int start, int end, const QString &text) override
    {
        if (writable()) {
            field()->setText(field()->text().replace(start, end - start, text));
        }
    }

private:
    QLineEdit *field() const { return static_cast<QLineEdit *>(object()); }
    bool writable() const { return field()->isEnabled() && !field()->isReadOnly(); }
    QString shown() const
    {
        return field()->echoMode() == QLineEdit::Normal ? field()->text() : field()->displayText();
    }

    // The piece of `kind` at `offset`, or the one just before (`step` -1) or after (1).
    QString piece(int offset, QAccessible::TextBoundaryType kind, int step, int *start, int *end) const
    {
        const QString whole = shown();
        const int length = int(whole.size());
        // -1 is the end of the text and -2 the caret, as Qt's own interfaces take them.
        if (offset == -1) {
            offset = length;
        } else if (offset == -2) {
            offset = field()->cursorPosition();
        }
        *start = *end = -1;
        if (offset < 0 || offset > length) {
            return {};
        }
        const QList<int> cuts = boundaries(whole, kind);
        std::pair<int, int> found = pieceAt(cuts, offset, kind);
        if (step < 0) {
            found = found.first == 0 ? std::pair(0, 0) : pieceAt(cuts, found.first - 1, kind);
        } else if (step > 0) {
            found = found.second >= length ? std::pair(length, length) : pieceAt(cuts, found.second, kind);
        }
        *start = found.first;
        *end = found.second;
        return whole.mid(found.first, found.second - found.first);
    }
};

} // namespace

QAccessibleInterface *lineEditInterface(QObject *object)
{
    auto *field = qobject_cast<QLineEdit *>(object);
    return field != nullptr ? new LineEditAccessible(field) : nullptr;
}

} // namespace ventora

/*
 * Answers a screen reader's questions about a text box's text, caret, selection and geometry, and
 * carries out its edits. Nothing is cached: answers are read from the box at the moment of the
 * call, so offsets hold only until the text changes. The three offset queries turn -2 into the
 * caret position and hand over to pieceOfText, which looks the offset up in the sorted list that
 * boundariesOf builds. Deleting and inserting both go through replaceText, where the range and
 * read-only checks stand.
 */
#include "runtime/textboxaccessible.h"

#include "runtime/controls.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace runtime {

namespace {

// These kinds take the whole text as a single piece, so pieceOfText finds nothing before or after
// it.
bool isWhole(QAccessible::TextBoundaryType boundary)
{
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
           boundary == QAccessible::NoBoundary;
}

// Where the pieces of the kind start and end, from 0 to the text's length. The finder is walked
// forward only, to its end: each step moves on, so the walk ends.
QList<int> boundariesOf(const QString &text, QAccessible::TextBoundaryType boundary)
{
    QList<int> at{0};
    const int length = int(text.size());
    if (!isWhole(boundary)) {
        const QTextBoundaryFinder::BoundaryType type =
            boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
            : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                    : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        // toNextBoundary() gives -1 when there is no further boundary, which fails step > last.
        // The length itself is left to the append below, so that it is listed once whatever
        // reasons the finder gives there.
        for (qsizetype step = finder.toNextBoundary(), last = 0; step > last && step < length;
             last = step, step = finder.toNextBoundary()) {
            // Bare break opportunities are skipped. By word, "ab cd" gives 0, 2, 3, 5: the space
            // is a piece of its own.
            if (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
                at.append(int(step));
        }
    }
    // An empty text keeps the single entry 0, so the list stays strictly ascending, as the binary
    // search in pieceOfText needs.
    if (length > 0)
        at.append(length);
    return at;
}

} // namespace

QString pieceOfText(const QString &text, Piece which, int offset, QAccessible::TextBoundaryType boundary,
                    int *startOffset, int *endOffset)
{
    const int length = int(text.size());
    *startOffset = *endOffset = -1;
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return {};
    const QList<int> at = boundariesOf(text, boundary);
    // The piece that holds the offset, as the index of its start.
    const auto pieceAt = [&](int where) { return int(std::upper_bound(at.begin(), at.end(), where) - at.begin()) - 1; };
    int start = 0, end = length;
    // By word in "ab cd", offset 3 finds index 2 and so the piece 3 to 5. Offset 5 finds the last
    // index, which has no next entry, so the end is taken from the length and the piece is empty.
    if (offset < length || !isWhole(boundary)) {
        const int piece = pieceAt(offset);
        start = at[piece];
        end = offset < length ? at[piece + 1] : length;
    }
    if (which == Piece::Before) {
        if (start == 0)
            return {};
        // The character just before start lies in the previous piece: from "cd" at 3, looking up 2
        // gives the space, 2 to 3.
        end = start;
        start = at[pieceAt(end - 1)];
    } else if (which == Piece::After) {
        if (end >= length)
            return {};
        // end is below the length here, so the lookup stops short of the last entry and index + 1
        // exists.
        start = end;
        end = at[pieceAt(start) + 1];
    }
    *startOffset = start;
    *endOffset = end;
    return text.mid(start, end - start);
}

TextBoxAccessible::TextBoxAccessible(TextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

TextBox *TextBoxAccessible::box() const
{
    // The cast holds because the constructor accepts nothing but a TextBox.
    return static_cast<TextBox *>(widget());
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.selectableText = true;
    return state;
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a separate base with its own address, so the cast must come before the
    // pointer turns into void *.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // There is one selection at most, so adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The box takes a start and a length: offsets 2 and 5 become 2 and 3.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    // Without this, offsets 4 and 3 would give mid() a length of -1, which means all the rest of
    // the text.
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const
{
    // -2 must be resolved here, since pieceOfText counts it as outside the text; -1 is resolved
    // there.
    return pieceOfText(box()->text(), Piece::Before, offset == -2 ? cursorPosition() : offset, boundaryType,
                       startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const
{
    return pieceOfText(box()->text(), Piece::After, offset == -2 ? cursorPosition() : offset, boundaryType, startOffset,
                       endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    return pieceOfText(box()->text(), Piece::At, offset == -2 ? cursorPosition() : offset, boundaryType, startOffset,
                       endOffset);
}

// Measured from the caret, which the box places where its text is scrolled to.
QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(box()->font());
    const QRect caret = box()->caretRect();
    // With the caret at x 50 and cursor position 3, and characters 8 pixels wide, offset 5 lies at
    // 50 + 40 - 24 = 66.
    const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(box()->cursorPosition()));
    const QRect rect(x, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
    return QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint at = box()->mapFromGlobal(point);
    return box()->rect().contains(at) ? box()->cursorPositionAt(at) : -1;
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // This moves the real caret. The start comes last, so the caret ends there and its place
    // decides the final scrolling.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int length = characterCount();
    *startOffset = 0;
    *endOffset = length;
    // Outside the text the run is empty at the nearer end: with length 5, offset 9 gives 5, 5 and
    // -1 gives 0, 0.
    if (offset < 0 || offset > length)
        *startOffset = *endOffset = std::clamp(offset, 0, length);
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int length = characterCount();
    // A refused edit changes nothing and reports nothing.
    if (box()->isReadOnly() || startOffset < 0 || startOffset > endOffset || endOffset > length)
        return;
    // Selecting the range makes insert() put the text in its place; equal offsets select nothing
    // and only set where the text goes in.
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->insert(text);
}

} // namespace runtime

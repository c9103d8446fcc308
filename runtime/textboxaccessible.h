#pragma once

#include <QAccessibleWidget>

namespace runtime {

class TextBox;

// What a screen reader reads of a text box: its name, its text and caret, and any piece of the text
// it asks for. Every question is answered at once, at any offset, the end and beyond included: Qt's
// own answer to a word, sentence or character after the last one never returns, and the program
// would hang at a reader's Ctrl+Left. The text has no attributes, and says so of the whole of it in
// one run, the last character included, so that a reader that reads by runs reads every character.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(TextBox *box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Editing, as typing would; not in a box that is read only.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    TextBox *box() const;
};

// The piece of `text` of the kind `boundary` (a character, word, sentence, line...) that holds
// `offset`, with where it starts and ends: at the text's length an empty piece there, but the whole
// line; nothing (-1, -1) where `offset` is outside the text (-1 stands for the length). Before and
// After give the piece before or after that one instead, or nothing where there is none.
enum class Piece
{
    Before,
    At,
    After
};
QString pieceOfText(const QString &text, Piece which, int offset, QAccessible::TextBoundaryType boundary,
                    int *startOffset, int *endOffset);

} // namespace runtime

// One-line edit boxes for screen readers: their text, caret and selection, read as one run.
#include "platform/EditAccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

class EditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Edit()->text();
        }
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = *start + static_cast<int>(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int start, int end) override {
        Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        const QString all = Edit()->text();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int) const override {
        const QRect caret = Edit()->rect();
        return QRect(Edit()->mapToGlobal(caret.topLeft()), caret.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text, with no attributes of its own.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        const int count = characterCount();
        if (boundary == QAccessible::CharBoundary) {
            if (offset < 0 || offset >= count) {
                *start = *end = -1;
                return {};
            }
            *start = offset;
            *end = offset + 1;
            return Edit()->text().mid(offset, 1);
        }
        if (boundary == QAccessible::WordBoundary) {
            return Word(offset, start, end);
        }
        // One line: the sentence, the paragraph and the line are the whole text.
        *start = 0;
        *end = count;
        return Edit()->text();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary == QAccessible::CharBoundary && offset > 0) {
            return textAtOffset(offset - 1, boundary, start, end);
        }
        if (boundary == QAccessible::WordBoundary) {
            int wordStart = 0;
            int wordEnd = 0;
            Word(offset, &wordStart, &wordEnd);
            if (wordStart > 0) {
                return Word(wordStart - 1, start, end);
            }
        }
        *start = *end = -1;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (boundary == QAccessible::CharBoundary) {
            return textAtOffset(offset + 1, boundary, start, end);
        }
        if (boundary == QAccessible::WordBoundary) {
            int wordStart = 0;
            int wordEnd = 0;
            Word(offset, &wordStart, &wordEnd);
            if (wordEnd < characterCount()) {
                return Word(wordEnd, start, end);
            }
        }
        *start = *end = -1;
        return {};
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // The word at `offset` with the spaces after it, as screen readers move by words.
    QString Word(int offset, int* start, int* end) const {
        const QString all = Edit()->text();
        const int count = static_cast<int>(all.size());
        int first = std::clamp(offset, 0, count);
        while (first > 0 && !all[first - 1].isSpace()) {
            --first;
        }
        int last = first;
        while (last < count && !all[last].isSpace()) {
            ++last;
        }
        while (last < count && all[last].isSpace()) {
            ++last;
        }
        *start = first;
        *end = last;
        return all.mid(first, last - first);
    }
};

} // namespace

QAccessibleInterface* CreateEditAccessible(QLineEdit* edit) {
    return new EditAccessible(edit);
}

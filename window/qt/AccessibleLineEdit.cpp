/*
 * Gives every QLineEdit a screen-reader interface whose text, selection, cursor and editing calls
 * act directly on the edit. TLineEditText implements the text and editable-text interfaces against
 * Edit(), which the accessible widget below supplies from the widget it wraps. Word and sentence
 * lookups go to TextItemBefore, TextItemAfter and TextItemAt, whose item comes back through Answer
 * as offsets and a substring. The factory is installed once, on the first UseAccessibleLineEdits
 * call.
 */
#include "window/qt/AccessibleLineEdit.h"

#include "window/qt/TextItems.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace zengero {

namespace {

// An offset of -2 stands for the cursor, -1 for the text's end.
int Resolved(int offset, const QLineEdit &edit)
{
    if (offset == -2)
        return edit.cursorPosition();
    // For the text "abc" this gives 3; any other offset passes through unchanged.
    if (offset == -1)
        return static_cast<int>(edit.text().size());
    return offset;
}

QString Answer(const QString &text, TTextItem item, int *startOffset, int *endOffset)
{
    *startOffset = item.Start;
    *endOffset = item.End;
    // A negative Start means no item: the offsets are still written out as given, and the text is
    // empty. Item 2..5 of "hello" gives "llo".
    return item.Start < 0 ? QString() : text.mid(item.Start, item.End - item.Start);
}

// A QLineEdit as Qt presents one, with the text interface above.
class TAccessibleLineEdit final : public QAccessibleWidget, public TLineEditText {
public:
    explicit TAccessibleLineEdit(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The static_cast picks the matching base subobject, since this object inherits both
        // interfaces through TLineEditText.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // An empty text falls through to the base class's value.
        if (t == QAccessible::Value && !Edit()->text().isEmpty())
            return Edit()->text();
        // A number box's text field is named after its box.
        if (t == QAccessible::Name && Edit()->accessibleName().isEmpty())
            if (auto *box = qobject_cast<QAbstractSpinBox *>(Edit()->parentWidget()))
                return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::setText(t, text);
        // The validator may rewrite the copy (a single-line box cuts it at its first line break);
        // only an Acceptable result is set, otherwise the call does nothing, and with no validator
        // the text is set as given.
        QString checked = text;
        int position = 0;
        if (Edit()->validator() && Edit()->validator()->validate(checked, position) != QValidator::Acceptable)
            return;
        Edit()->setText(checked);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // readOnly and editable are always opposites; hasPopup holds unless the context menu is
        // turned off or prevented.
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.selectable = true;
        state.selected = Edit()->hasSelectedText();
        state.hasPopup =
            Edit()->contextMenuPolicy() != Qt::NoContextMenu && Edit()->contextMenuPolicy() != Qt::PreventContextMenu;
        return state;
    }

    using TLineEditText::text;

protected:
    // The wrapped widget is the QLineEdit passed to the constructor, so the cast holds.
    QLineEdit *Edit() const override { return static_cast<QLineEdit *>(widget()); }
};

QAccessibleInterface *AccessibleLineEdit(const QString &className, QObject *object)
{
    // Only the exact class name matches; the factory returns null for every other name.
    if (className == QLatin1String("QLineEdit"))
        return new TAccessibleLineEdit(static_cast<QLineEdit *>(object));
    return nullptr;
}

} // namespace

void TLineEditText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, index 0; any other index, or no selection, reports 0
    // to 0.
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int TLineEditText::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void TLineEditText::addSelection(int startOffset, int endOffset)
{
    // Replaces the one selection rather than adding a second.
    setSelection(0, startOffset, endOffset);
}

void TLineEditText::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void TLineEditText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // Qt takes a start and a length: 2..5 becomes setSelection(2, 3).
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int TLineEditText::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void TLineEditText::setCursorPosition(int position)
{
    Edit()->setCursorPosition(position);
}

QString TLineEditText::text(int startOffset, int endOffset) const
{
    // A reversed range gives empty text; mid clips a range that runs past the end.
    if (startOffset > endOffset)
        return {};
    return Edit()->text().mid(startOffset, endOffset - startOffset);
}

QString TLineEditText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    const QString all = Edit()->text();
    // The offset is resolved first, so -1 and -2 reach the item search as real positions.
    return Answer(all, TextItemBefore(all, Resolved(offset, *Edit()), boundaryType), startOffset, endOffset);
}

QString TLineEditText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                       int *endOffset) const
{
    const QString all = Edit()->text();
    return Answer(all, TextItemAfter(all, Resolved(offset, *Edit()), boundaryType), startOffset, endOffset);
}

QString TLineEditText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                    int *endOffset) const
{
    const QString all = Edit()->text();
    return Answer(all, TextItemAt(all, Resolved(offset, *Edit()), boundaryType), startOffset, endOffset);
}

int TLineEditText::characterCount() const
{
    return static_cast<int>(Edit()->text().size());
}

// Measured from the cursor, whose place the box knows with its scrolling
// and margins.
QRect TLineEditText::characterRect(int offset) const
{
    const QLineEdit &edit = *Edit();
    const QString character = text(offset, offset + 1);
    // An offset at or past the end has no character and so no rectangle.
    if (offset < 0 || character.isEmpty())
        return {};
    const QFontMetrics metrics(edit.font());
    const QRect cursor = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursorAt = edit.cursorPosition();
    // The left edge of the character is the cursor's centre moved back by the width of the text
    // before the cursor, then forward by the width of the text before offset. With the cursor at 4
    // and centred at x 50, 32 pixels for the first four characters and 16 for the first two,
    // offset 2 starts at x 34.
    const int x = cursor.center().x() - metrics.horizontalAdvance(edit.text().left(cursorAt))
                  + metrics.horizontalAdvance(edit.text().left(offset));
    const QRect local(x, cursor.top(), metrics.horizontalAdvance(character), cursor.height());
    return {edit.mapToGlobal(local.topLeft()), local.size()};
}

int TLineEditText::offsetAtPoint(const QPoint &point) const
{
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void TLineEditText::scrollToSubstring(int startIndex, int endIndex)
{
    // The cursor ends at startIndex, after the edit has scrolled as needed to show endIndex.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

// One run over the whole text, in the box's font and colours. Told of an
// empty run, a screen reader walks the text a character at a time and
// loses its last letter.
QString TLineEditText::attributes(int offset, int *startOffset, int *endOffset) const
{
    const QLineEdit &edit = *Edit();
    const int length = characterCount();
    offset = Resolved(offset, edit);
    // An offset equal to the length is the text's end and is accepted; anything outside reports -1
    // to -1 and no attributes.
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    const QFontInfo font(edit.font());
    const auto colour = [&edit](QPalette::ColorRole role) {
        const QColor c = edit.palette().color(role);
        // A colour is written as red, green and blue separated by commas, such as "0,0,0" for
        // black.
        return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    // Names and values hold neither ':' nor ';', which part them.
    QString family = font.family();
    family.remove(QLatin1Char(':')).remove(QLatin1Char(';'));
    // The result reads like
    // "font-family:Sans;font-size:10pt;font-weight:400;font-style:normal;fg-color:0,0,0;bg-color:255,255,255;".
    return QStringLiteral("font-family:") + family + QStringLiteral(";font-size:") + QString::number(font.pointSizeF())
           + QStringLiteral("pt;font-weight:") + QString::number(font.weight()) + QStringLiteral(";font-style:")
           + (font.italic() ? QStringLiteral("italic") : QStringLiteral("normal")) + QStringLiteral(";fg-color:")
           + colour(edit.foregroundRole()) + QStringLiteral(";bg-color:") + colour(edit.backgroundRole())
           + QLatin1Char(';');
}

void TLineEditText::deleteText(int startOffset, int endOffset)
{
    // The whole text is replaced: deleting 1..3 from "hello" leaves "hlo".
    Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
}

void TLineEditText::insertText(int offset, const QString &text)
{
    // Inserting "xy" at 2 in "hello" gives "hexyllo".
    Edit()->setText(Edit()->text().insert(offset, text));
}

void TLineEditText::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Replacing 1..3 of "hello" with "a" gives "halo".
    Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}

void UseAccessibleLineEdits()
{
    // The static's initializer runs once, so repeated calls install the factory only once.
    static const bool installed = (QAccessible::installFactory(AccessibleLineEdit), true);
    (void)installed;
}

} // namespace zengero

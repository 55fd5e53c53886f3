#pragma once

#include <QAccessible>
#include <QString>

namespace zengero {

// Where a character, word, sentence or line lies in a single-line text, as
// a screen reader asks for it: Start and End offsets, End not included.
// A word or a sentence runs from its start to the next one's, the space
// after it included, as AT-SPI's start boundaries have it. Both are -1
// where the offset lies outside the text; an offset at the end has the
// empty item there, except for the line, which holds it.
struct TTextItem {
    int Start = -1;
    int End = -1;

    friend bool operator==(const TTextItem &, const TTextItem &) = default;
};

// Qt's own answer for words and sentences walks past the text's last
// boundary and never returns where none follows the offset, so the text
// boxes answer with these.
TTextItem TextItemAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
TTextItem TextItemBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
TTextItem TextItemAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary);

} // namespace zengero

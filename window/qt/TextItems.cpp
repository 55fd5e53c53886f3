#include "window/qt/TextItems.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace zengero {

namespace {

// The offsets where an item starts, the text's ends among them, in
// ascending order. A word's end is no edge: the space after it belongs to
// it, so that moving by word meets every word's start.
std::vector<int> ItemEdges(const QString &text, QAccessible::TextBoundaryType boundary)
{
    const int length = static_cast<int>(text.size());
    QTextBoundaryFinder::BoundaryType type;
    switch (boundary) {
    case QAccessible::CharBoundary: type = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::WordBoundary: type = QTextBoundaryFinder::Word; break;
    case QAccessible::SentenceBoundary: type = QTextBoundaryFinder::Sentence; break;
    default: return {0, length}; // one line, one paragraph
    }
    std::vector<int> edges{0};
    QTextBoundaryFinder finder(type, text);
    // The finder answers -1 once it is past the last boundary.
    for (int at = finder.toNextBoundary(); at > 0 && at < length; at = finder.toNextBoundary())
        if (type == QTextBoundaryFinder::Grapheme || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
            edges.push_back(at);
    edges.push_back(length);
    return edges;
}

bool Outside(const QString &text, int offset)
{
    return text.isEmpty() || offset < 0 || offset > text.size();
}

// The index in edges of the item's start that holds offset, which lies
// before the text's end.
std::size_t ItemIndex(const std::vector<int> &edges, int offset)
{
    return static_cast<std::size_t>(std::upper_bound(edges.begin(), edges.end(), offset) - edges.begin()) - 1;
}

} // namespace

TTextItem TextItemAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    if (Outside(text, offset))
        return {};
    const int length = static_cast<int>(text.size());
    if (offset == length) {
        // The line, the one item of its kind, holds the end where the cursor
        // stands after the last letter.
        const bool wholeText = boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary
                               && boundary != QAccessible::SentenceBoundary;
        return wholeText ? TTextItem{0, length} : TTextItem{length, length};
    }
    const std::vector<int> edges = ItemEdges(text, boundary);
    const std::size_t index = ItemIndex(edges, offset);
    return {edges[index], edges[index + 1]};
}

TTextItem TextItemBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    if (Outside(text, offset))
        return {};
    const int start = TextItemAt(text, offset, boundary).Start;
    if (start == 0)
        return {0, 0};
    const std::vector<int> edges = ItemEdges(text, boundary);
    return {edges[ItemIndex(edges, start - 1)], start};
}

TTextItem TextItemAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    if (Outside(text, offset))
        return {};
    const int end = TextItemAt(text, offset, boundary).End;
    const int length = static_cast<int>(text.size());
    if (end == length)
        return {length, length};
    const std::vector<int> edges = ItemEdges(text, boundary);
    return {end, edges[ItemIndex(edges, end) + 1]};
}

} // namespace zengero

/*
 * Loads the English pronunciation file into one string and indexes it without copying. FromBytes
 * checks every line and records the byte offsets of each entry's word, TAB and line end, so Word,
 * AllCodes and Codes return views into the held bytes. Open reads the file into memory and hands
 * the bytes to FromBytes. Lookup relies on the file's strict byte order: FindExactly
 * binary-searches the entries, and Find falls back to capitalised_, a second sorted index of the
 * entries whose word has a capital.
 */
#include "sound/Pronunciations.h"

#include "os/FileAccess.h"
#include "os/AnsiCase.h"
#include "os/Translation.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace zengero::sound {

namespace {

[[noreturn]] void Damaged(std::size_t line, const std::string &why)
{
    throw EPronunciationError(
        os::FillIn(os::Translate("%s is damaged: line %s %s"), {kPronunciationFileName, std::to_string(line), why}));
}

// One or more pronunciations, single spaces between: what
// ParsePronunciation accepts, checked without spelling each out.
bool ValidCodes(std::string_view codes)
{
    bool empty = true; // the current pronunciation so far
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char c = codes[i];
        // A space closes a pronunciation, so a leading space or two spaces in a row leave one
        // empty and are refused.
        if (c == ' ') {
            if (empty)
                return false;
            empty = true;
        } else if (c >= 'a' && c <= 'x') {
            empty = false;
        } else if (c >= 'A' && c <= 'O' && i + 1 < codes.size() && codes[i + 1] >= '0' && codes[i + 1] <= '2') {
            empty = false;
            ++i;
        } else {
            return false;
        }
    }
    // A trailing space or an empty field ends on an empty pronunciation and fails.
    return !empty;
}

} // namespace

TPronunciations TPronunciations::FromBytes(std::string bytes)
{
    // TEntry stores 32-bit offsets, so larger text could not be indexed.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw EPronunciationError(
            os::FillIn(os::Translate("%s is damaged: it is too large"), {kPronunciationFileName}));
    TPronunciations result;
    result.bytes_ = std::move(bytes);
    const std::string_view text = result.bytes_;
    std::size_t line = 1;
    std::size_t at = text.find('\n');
    if (at == std::string_view::npos || text.substr(0, at) != kPronunciationHeader)
        Damaged(line, os::FillIn(os::Translate("is not \"%s\""), {kPronunciationHeader}));
    ++at;
    std::string_view previous;
    // There is at most one entry per LF, so reserving that count avoids regrowth.
    result.entries_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    while (at < text.size()) {
        ++line;
        const std::size_t end = text.find('\n', at);
        // Every line, the last one too, must end in LF; bytes after the final LF form a line
        // without an end.
        if (end == std::string_view::npos)
            Damaged(line, os::Translate("has no line end"));
        const std::string_view row = text.substr(at, end - at);
        const std::size_t tab = row.find('\t');
        // tab == 0 refuses an empty word.
        if (tab == std::string_view::npos || tab == 0)
            Damaged(line, os::Translate("is not a word, a TAB and its pronunciations"));
        const std::string_view word = row.substr(0, tab);
        // The word must be strictly greater than the one before, which keeps byte order and each
        // word once, as FindExactly's binary search needs. "abc" after "abc", or "abd" before
        // "abc", is out of order.
        if (!result.entries_.empty() && !(previous < word))
            Damaged(line, os::Translate("is out of order"));
        if (!ValidCodes(row.substr(tab + 1)))
            Damaged(line, os::Translate("has a pronunciation that cannot be read"));
        // The size check above keeps each offset within uint32, so these casts cannot wrap.
        result.entries_.push_back(TEntry{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(at + tab),
                                         static_cast<std::uint32_t>(end)});
        // A word counts as capitalised when lowering any of its bytes changes it; only those
        // entries go into capitalised_.
        if (std::any_of(word.begin(), word.end(), [](char c) {
                return os::AnsiToLower(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c);
            }))
            result.capitalised_.push_back(static_cast<std::uint32_t>(result.entries_.size() - 1));
        previous = word;
        at = end + 1;
    }
    // A stable sort keeps entries that are equal apart from case in file order, so Find's
    // lower_bound lands on the first of them in the file.
    std::stable_sort(result.capitalised_.begin(), result.capitalised_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return os::LessIgnoringCase(result.Word(a), result.Word(b));
    });
    return result;
}

TPronunciations TPronunciations::Open(const std::string &path)
{
    std::string bytes;
    try {
        const auto source = os::OpenFileForReading(path);
        // Read straight into the text: sized for the file as it is now,
        // growing by doubling should it have grown meanwhile.
        std::error_code unknown;
        // A failing file_size sets unknown instead of throwing. Then, or for a huge size, the
        // buffer starts at 1 MiB and the loop grows it.
        const std::uintmax_t size = std::filesystem::file_size(path, unknown);
        std::size_t filled = 0;
        // The extra byte lets a file that has not grown leave the buffer short of full. A 10-byte
        // file gets 11 bytes, a read of 10, no doubling, and then a read of 0 ends the loop.
        bytes.resize(unknown || size >= std::numeric_limits<std::uint32_t>::max() ? std::size_t{1} << 20
                                                                                  : static_cast<std::size_t>(size) + 1);
        // The loop reads until Read returns 0, doubling the buffer whenever it fills so the next
        // read has room.
        while (const std::size_t read = source->Read(bytes.data() + filled, bytes.size() - filled)) {
            filled += read;
            if (filled == bytes.size())
                bytes.resize(bytes.size() * 2);
        }
        // Trimming the unused tail leaves bytes_ holding exactly the file.
        bytes.resize(filled);
    } catch (const EInOutError &error) {
        throw EPronunciationError(
            os::FillIn(os::Translate("The pronunciations %s cannot be read: %s"), {path, error.Message()}));
    }
    return FromBytes(std::move(bytes));
}

std::string_view TPronunciations::Word(std::size_t entry) const
{
    // at throws std::out_of_range for any entry of Count() or more, including the Count() that
    // Find returns for no match.
    const TEntry &e = entries_.at(entry);
    return std::string_view(bytes_).substr(e.WordBegin, e.WordEnd - e.WordBegin);
}

std::string_view TPronunciations::AllCodes(std::size_t entry) const
{
    const TEntry &e = entries_.at(entry);
    // The codes start one byte past WordEnd, skipping the TAB, and stop before the LF.
    return std::string_view(bytes_).substr(e.WordEnd + 1, e.CodesEnd - e.WordEnd - 1);
}

std::vector<std::string_view> TPronunciations::Codes(std::size_t entry) const
{
    const std::string_view codes = AllCodes(entry);
    std::vector<std::string_view> result;
    // When no space is left, find returns npos and substr takes the rest, so the last
    // pronunciation is pushed before returning: "jC1t jC2t" gives two views.
    for (std::size_t start = 0;;) {
        const std::size_t space = codes.find(' ', start);
        result.push_back(codes.substr(start, space - start));
        if (space == std::string_view::npos)
            return result;
        start = space + 1;
    }
}

std::size_t TPronunciations::Find(std::string_view word) const
{
    // An exact match wins over a small-letter one, and both win over the case-blind search of
    // capitalised_.
    if (const std::size_t exact = FindExactly(word); exact != Count())
        return exact;
    if (const std::size_t inSmall = FindExactly(os::AnsiToLower(word)); inSmall != Count())
        return inSmall;
    // capitalised_ is sorted by this same os::LessIgnoringCase order, so lower_bound gives the
    // first capitalised entry not below word. It is a hit only when it equals word ignoring case.
    const auto found =
        std::lower_bound(capitalised_.begin(), capitalised_.end(), word,
                         [&](std::uint32_t e, std::string_view w) { return os::LessIgnoringCase(Word(e), w); });
    if (found != capitalised_.end() && os::SameIgnoringCase(Word(*found), word))
        return *found;
    return Count();
}

std::size_t TPronunciations::FindExactly(std::string_view word) const
{
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), word, [&](const TEntry &e, std::string_view w) {
            // Same slice as Word, taken straight from e, which comes from entries_ itself.
            return std::string_view(bytes_).substr(e.WordBegin, e.WordEnd - e.WordBegin) < w;
        });
    // No match is reported as entries_.size(), the Count() that Find tests for.
    if (found == entries_.end() || Word(static_cast<std::size_t>(found - entries_.begin())) != word)
        return entries_.size();
    return static_cast<std::size_t>(found - entries_.begin());
}

} // namespace zengero::sound

// The conversions between Windows-1250 and UTF-8 on any bytes: every byte
// string goes to well-formed UTF-8 and back unchanged; any byte string read
// as UTF-8 gives, character by character, the code page's byte, '?' for a
// character the code page lacks and '?' for each byte that starts no
// well-formed sequence.

#include "Disagreement.h"
#include "os/TextCodec.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

using namespace zengero;
using namespace zengero::fuzzing;

namespace {

// The well-formed UTF-8 sequence at `pos`, as its code point and length,
// by the table of well-formed byte sequences: no overlong forms, no
// surrogates, nothing above U+10FFFF.
std::optional<std::pair<char32_t, std::size_t>> WellFormedAt(std::string_view s, std::size_t pos)
{
    const auto byte = [&](std::size_t i) -> unsigned {
        return pos + i < s.size() ? static_cast<unsigned char>(s[pos + i]) : 0x100u;
    };
    const unsigned b0 = byte(0);
    const auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (b0 < 0x80)
        return std::pair{char32_t(b0), std::size_t{1}};
    if (b0 >= 0xC2 && b0 <= 0xDF && continuation(1))
        return std::pair{char32_t((b0 & 0x1F) << 6 | (byte(1) & 0x3F)), std::size_t{2}};
    const unsigned low = b0 == 0xE0 ? 0xA0 : b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned high = b0 == 0xED ? 0x9F : b0 == 0xF4 ? 0x8F : 0xBF;
    if (b0 >= 0xE0 && b0 <= 0xEF && continuation(1, low, high) && continuation(2))
        return std::pair{char32_t((b0 & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F)), std::size_t{3}};
    if (b0 >= 0xF0 && b0 <= 0xF4 && continuation(1, low, high) && continuation(2) && continuation(3))
        return std::pair{
            char32_t((b0 & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F)),
            std::size_t{4}};
    return std::nullopt;
}

// The code page's bytes by character, from the conversion of each single
// byte; the round trip below holds that table to its own inverse.
const std::map<char32_t, char> &BytesByCharacter()
{
    static const std::map<char32_t, char> table = [] {
        std::map<char32_t, char> bytes;
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = os::AnsiToUnicode(std::string(1, static_cast<char>(b)));
            const auto character = WellFormedAt(utf8, 0);
            if (!character || character->second != utf8.size())
                Disagreement("byte " + std::to_string(b) + " becomes " + Shown(utf8));
            if (!bytes.emplace(character->first, static_cast<char>(b)).second)
                Disagreement("two bytes become " + Shown(utf8));
        }
        return bytes;
    }();
    return table;
}

// The model's own composition, from Qt's Unicode data rather than the code
// page's table: a character with a canonical decomposition into one
// character is that character, and a letter followed by a mark becomes the
// code page's character that decomposes into the two.
char32_t ModelEquivalent(char32_t c)
{
    if (c > 0x10FFFF || QChar::decompositionTag(c) != QChar::Canonical)
        return c;
    const QString decomposition = QChar::decomposition(c);
    return decomposition.size() == 1 ? decomposition.front().unicode() : c;
}

const std::map<std::pair<char32_t, char32_t>, char32_t> &ModelCompositions()
{
    static const std::map<std::pair<char32_t, char32_t>, char32_t> table = [] {
        std::map<std::pair<char32_t, char32_t>, char32_t> pairs;
        for (const auto &[c, byte] : BytesByCharacter()) {
            const QString decomposition = QChar::decomposition(c);
            if (QChar::decompositionTag(c) == QChar::Canonical && decomposition.size() == 2)
                pairs[{decomposition[0].unicode(), decomposition[1].unicode()}] = c;
        }
        return pairs;
    }();
    return table;
}

void ModelCompose(std::u32string &text)
{
    std::size_t out = 0;
    for (const char32_t typed : text) {
        const char32_t c = ModelEquivalent(typed);
        if (out > 0) {
            if (const auto found = ModelCompositions().find({text[out - 1], c}); found != ModelCompositions().end()) {
                text[out - 1] = found->second;
                continue;
            }
        }
        text[out++] = c;
    }
    text.resize(out);
}

// Well-formed characters are composed as the query is (a letter and its
// combining accent become the code page's one character); a malformed byte
// is a character of its own that composes with nothing and shows as '?'.
std::string ModelUnicodeToAnsi(std::string_view utf8)
{
    constexpr char32_t kMalformed = 0xFFFFFFFF;
    std::u32string characters;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto character = WellFormedAt(utf8, pos);
        characters += character ? character->first : kMalformed;
        pos += character ? character->second : 1;
    }
    ModelCompose(characters);
    std::string ansi;
    for (const char32_t c : characters) {
        const auto found = BytesByCharacter().find(c);
        ansi += found != BytesByCharacter().end() ? found->second : '?';
    }
    return ansi;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    const std::string utf8 = os::AnsiToUnicode(bytes);
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++characters) {
        const auto character = WellFormedAt(utf8, pos);
        if (!character)
            Disagreement("AnsiToUnicode gives malformed UTF-8 " + Shown(utf8) + " for " + Shown(bytes));
        pos += character->second;
    }
    if (characters != bytes.size())
        Disagreement("AnsiToUnicode gives " + std::to_string(characters) + " characters for " + Shown(bytes));
    if (os::UnicodeToAnsi(utf8) != bytes)
        Disagreement("the round trip changes " + Shown(bytes) + " into " + Shown(os::UnicodeToAnsi(utf8)));

    const std::string ansi = os::UnicodeToAnsi(bytes);
    const std::string expected = ModelUnicodeToAnsi(bytes);
    if (ansi != expected)
        Disagreement("UnicodeToAnsi gives " + Shown(ansi) + " instead of " + Shown(expected) + " for " + Shown(bytes));
    return 0;
}

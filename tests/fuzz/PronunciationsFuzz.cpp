// The pronunciation file's reader on any bytes: it accepts exactly what a
// plain line-by-line model of the format accepts, finds every word it read,
// in any case, and gives pronunciations that parse, or throws its own error.

#include "Disagreement.h"
#include "sound/EnglishSounds.h"
#include "sound/Pronunciations.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace zengero;
using namespace zengero::fuzzing;

namespace {

// Windows-1250's case pairs, as the code page's table gives them.
const std::string kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8A\x8C\x8D\x8E\x8F\xA3\xA5\xAA\xAF\xBC"
                              "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
                              "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xDE";
const std::string kSmalls = "abcdefghijklmnopqrstuvwxyz\x9A\x9C\x9D\x9E\x9F\xB3\xB9\xBA\xBF\xBE"
                            "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
                            "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFE";

std::string Small(std::string word)
{
    for (char &c : word)
        if (const std::size_t at = kCapitals.find(c); at != std::string::npos)
            c = kSmalls[at];
    return word;
}

char Capital(char c)
{
    const std::size_t at = kSmalls.find(c);
    return at == std::string::npos ? c : kCapitals[at];
}

struct TModelEntry {
    std::string Word, Codes;
};

bool ModelCodes(const std::string &codes)
{
    if (codes.empty() || codes.front() == ' ' || codes.back() == ' ' || codes.find("  ") != std::string::npos)
        return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = codes.find(' ', start);
        if (!sound::ParsePronunciation(codes.substr(start, space - start)))
            return false;
        if (space == std::string::npos)
            return true;
        start = space + 1;
    }
}

// The format as the file's description gives it, line by line.
std::optional<std::vector<TModelEntry>> Model(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos)
            return std::nullopt; // the last line has no line end
        lines.push_back(bytes.substr(start, lf - start));
        start = lf + 1;
    }
    if (lines.empty() || lines.front() != sound::kPronunciationHeader)
        return std::nullopt;
    std::vector<TModelEntry> entries;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t tab = lines[i].find('\t');
        if (tab == std::string::npos || tab == 0)
            return std::nullopt;
        TModelEntry entry{lines[i].substr(0, tab), lines[i].substr(tab + 1)};
        if ((!entries.empty() && !(entries.back().Word < entry.Word)) || !ModelCodes(entry.Codes))
            return std::nullopt;
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const auto model = Model(bytes);
    std::optional<sound::TPronunciations> read;
    try {
        read = sound::TPronunciations::FromBytes(bytes);
    } catch (const sound::EPronunciationError &) {
    }
    if (read.has_value() != model.has_value())
        Disagreement((read ? "accepted " : "refused ") + Shown(bytes));
    if (!read)
        return 0;
    if (read->Count() != model->size())
        Disagreement("entries differ for " + Shown(bytes));
    for (std::size_t i = 0; i < model->size(); ++i) {
        const TModelEntry &entry = (*model)[i];
        if (read->Word(i) != entry.Word || read->Find(entry.Word) != i || read->AllCodes(i) != entry.Codes)
            Disagreement("entry " + std::to_string(i) + " differs for " + Shown(bytes));
        for (const std::string_view codes : read->Codes(i))
            if (!sound::ParsePronunciation(codes))
                Disagreement("unparsable pronunciation in " + Shown(bytes));
    }
    // Other words, and the words in other case, are found where the model
    // has them: as written, else in small letters, else the first entry
    // that is the same but for its capitals.
    std::vector<std::string> others = {"", bytes.substr(0, 3) + "\x01"};
    for (std::size_t i = 0; i < model->size() && i < 16; ++i) {
        const std::string &word = (*model)[i].Word;
        others.push_back(word + "\x01");
        others.push_back(Small(word));
        std::string swapped = word;
        for (char &c : swapped) {
            const char small = Small(std::string(1, c))[0];
            c = small != c ? small : Capital(c);
        }
        others.push_back(swapped);
    }
    for (const std::string &word : others) {
        auto at = std::find_if(model->begin(), model->end(), [&](const TModelEntry &e) { return e.Word == word; });
        if (at == model->end())
            at =
                std::find_if(model->begin(), model->end(), [&](const TModelEntry &e) { return e.Word == Small(word); });
        if (at == model->end())
            at = std::find_if(model->begin(), model->end(),
                              [&](const TModelEntry &e) { return Small(e.Word) == Small(word); });
        if (read->Find(word) != static_cast<std::size_t>(at - model->begin()))
            Disagreement("Find(" + Shown(word) + ") is wrong for " + Shown(bytes));
    }
    return 0;
}

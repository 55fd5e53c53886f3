// The pronunciation file's reader on any bytes: it accepts exactly what a
// plain line-by-line model of the format accepts, finds every word it read,
// and gives pronunciations that parse, or throws its own error.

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
    // Other words are found where the model has them, else not at all.
    std::vector<std::string> others = {"", bytes.substr(0, 3) + "\x01"};
    if (!model->empty())
        others.push_back(model->front().Word + "\x01");
    for (const std::string &word : others) {
        const auto at =
            std::find_if(model->begin(), model->end(), [&](const TModelEntry &e) { return e.Word == word; });
        if (read->Find(word) != static_cast<std::size_t>(at - model->begin()))
            Disagreement("Find(" + Shown(word) + ") is wrong for " + Shown(bytes));
    }
    return 0;
}

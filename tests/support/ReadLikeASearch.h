#pragma once

#include "search/LineFilter.h"
#include "search/WordListReader.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zengero::testing_support {

// Reads `reader` to its end as a search does: lines passed with SkipLines
// where `filter` rejects them, the others read with or without a copy, the
// way picked by `ways`. A passed line is taken from `model` once the filter
// is seen to reject it, so that a reader that passes more or fewer lines
// than it says puts the words after them out of step. The words go to
// `words` as they come, so that the caller still has them when a read
// failure ends the reading. Returns what first disagreed with the model, or
// an empty string; the caller adds where it was.
template <class TWays>
std::string ReadLikeASearch(TWordListReader &reader, const TLineFilter &filter, const std::vector<std::string> &model,
                            TWays &ways, std::vector<std::string> &words)
{
    reader.SetLineFilter(filter);
    do {
        if (const std::size_t skipped = reader.SkipLines(1 + ways() % 8)) {
            for (std::size_t i = 0; i < skipped; ++i) {
                if (words.size() >= model.size() || filter.MayPass(model[words.size()]))
                    return "passed line " + std::to_string(words.size()) + ", which the filter lets through";
                words.push_back(model[words.size()]);
            }
            continue;
        }
        if (ways() % 2)
            words.push_back(reader.ReadWord());
        else
            words.emplace_back(reader.ReadWordView());
        if (words.size() > model.size() || words.back() != model[words.size() - 1])
            return "word " + std::to_string(words.size() - 1) + " is not the model's";
    } while (!reader.AtEnd());
    return {};
}

} // namespace zengero::testing_support

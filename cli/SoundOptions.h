#pragma once

#include "cli/CommandLine.h"
#include "search/SearchRun.h"

#include <stdexcept>

namespace zengero::cli {

// A query the chosen rule cannot work with (too few vowels for
// --assonance); found only once the query is in the lists' code page.
class EQueryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The search of --order strength, --assonance and --sound, as `line` asks:
// the rule that picks the hits, and the order they are shown in. The English
// rules read the pronunciations beside the word lists.
void RunSoundOptions(const TCommandLine &line, TSearchWindow &window, const TWordListOpener &open);

} // namespace zengero::cli

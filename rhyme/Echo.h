#pragma once

#include <string_view>

namespace zengero::rhyme {

// True when `word` only repeats `query` (both in the lists' code page),
// whatever the capitals: it ends in the whole query after a word or a
// member of its own, one with a vowel (hóvirág, vadvirág, "under fire"), or
// after a blank or a hyphen. A new first consonant (glove for love, palma
// for alma) makes a true rhyme, and the query itself is no echo.
bool IsEcho(std::string_view query, std::string_view word);

} // namespace zengero::rhyme

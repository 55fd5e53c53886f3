#pragma once

#include "search/Dictionaries.h"
#include "search/SearchSettings.h"
#include "sound/Metre.h"
#include "sound/SyllableRange.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zengero::cli {

struct TCommandLine {
    int Dictionary = kDefaultDictionary; // index into kDictionaries
    std::optional<std::string> WordList; // a file of the user's instead
    TSearchSettings Settings;
    bool Raw = false;
    bool Help = false;
    bool Version = false;
    bool OrderByStrength = false;                   // --order strength
    std::int32_t Assonance = 0;                     // vowels that must agree; 0 for the letter rule
    bool Sound = false;                             // English rhymes by pronunciation
    std::optional<sound::TSyllableRange> Syllables; // --syllables N or N-M
    std::optional<sound::TMetre> Metre;             // --metre PATTERN
    std::string Query;                              // as given on the command line
    std::size_t QueryIndex = 0;                     // where among the arguments
};

// A command line that cannot be understood; the message says why.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Index into kDictionaries of the English list, which --sound searches.
int EnglishDictionary();

TCommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// The text of --help; the word lists are named from the dictionary table.
std::string UsageText();

} // namespace zengero::cli

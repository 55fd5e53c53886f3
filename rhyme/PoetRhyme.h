#pragma once

#include "rhyme/RhymeStrengths.h"
#include "search/RhymeRule.h"
#include "sound/Metre.h"
#include "sound/SyllableRange.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace zengero::rhyme {

// The poet's choices beyond the window's rule.
struct TRhymeOptions {
    bool OrderByStrength = false; // strongest rhymes first
    std::int32_t Assonance = 0;   // vowels that must agree; 0 for the letter rule
    bool Sound = false;           // English rhymes by pronunciation
    bool English = false;         // the list is English: strength by pronunciation
    // Hits with so many syllables, and that fit the metre; Hungarian by the
    // spelling, English (English or Sound) by the pronunciation.
    std::optional<sound::TSyllableRange> Syllables;
    std::optional<sound::TMetre> Metre;
};

// A query the chosen rule cannot work with (too few vowels for assonance).
class EQueryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rule that picks the hits and the measure that orders them (empty when
// the list's order stays).
struct TPoetRhyme {
    TRuleMaker Rule;
    TStrengthMeasure Strength;
};

// Checks `query` (in the lists' code page) against the options and reads
// what they need: the English pronunciations in `pronunciationFile`. Throws
// EQueryError, or sound::EPronunciationError when the file cannot be used.
TPoetRhyme PoetRhyme(const TRhymeOptions &options, const std::string &query, const std::string &pronunciationFile);

} // namespace zengero::rhyme

#pragma once

#include "os/Exceptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace zengero::sound {

// What a syllable weighs in verse: long (Hungarian) or stressed (English),
// short or unstressed, or either. A pattern writes them -, u and x.
enum class TSyllableWeight : char { Long = '-', Short = 'u', Either = 'x' };

// A pattern to fit, or the syllables of a word or phrase, first first.
using TMetre = std::vector<TSyllableWeight>;

// A pattern that cannot be read. The message follows the option's name:
// "--metre " + what().
class EMetreError : public EZengeroError {
public:
    using EZengeroError::EZengeroError;
};

// "-uu" is long, short, short. Throws EMetreError on an empty pattern or on
// any character but -, u and x.
TMetre ParseMetre(std::string_view pattern);

// The metre written as a pattern: "-uu".
std::string MetreText(const TMetre &metre);

// True when there are as many syllables as the pattern has places and each
// agrees with its place: the same weight, or either on one side.
bool MetreFits(const TMetre &pattern, const TMetre &syllables);

} // namespace zengero::sound

#pragma once

#include "os/Exceptions.h"

#include <cstddef>
#include <string_view>

namespace zengero::sound {

// How many syllables a hit may have, both ends counted.
struct TSyllableRange {
    std::size_t Min = 1;
    std::size_t Max = 1;

    bool Contains(std::size_t syllables) const { return syllables >= Min && syllables <= Max; }
};

// A count or a range that cannot be read. The message follows the option's
// name: "--syllables " + what().
class ESyllableRangeError : public EZengeroError {
public:
    using EZengeroError::EZengeroError;
};

// "3" is exactly three, "2-4" two to four. Throws ESyllableRangeError on
// anything else: no number, a sign, blanks, 0, a range whose first number is
// the larger, a number too large to hold.
TSyllableRange ParseSyllableRange(std::string_view text);

} // namespace zengero::sound

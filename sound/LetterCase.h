#pragma once

#include <string_view>

namespace zengero::sound {

// The small letter of a Windows-1250 capital (A–Z and the accented ones of
// the code page); any other byte is itself.
char SmallLetter(char c);

// Whether the two words are the same but for their letters' case.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// Byte order of the two words with every capital made small.
bool LessIgnoringCase(std::string_view a, std::string_view b);

} // namespace zengero::sound

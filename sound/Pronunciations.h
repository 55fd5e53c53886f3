#pragma once

#include "os/Exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zengero::sound {

// The English pronunciations beside the word lists (angol.kiejtes).
//
// The file is bytes, LF line ends. Its first line is the format's name,
// "zengero-kiejtes 1". Every other line is a single word of angol.dat or
// the last word of one of its phrases, a TAB and its pronunciations,
// separated by single spaces; the words are in byte order, each once. A pronunciation is one letter per sound: a
// consonant is a small letter, a vowel a capital followed by its stress, 0 (none), 1 (primary) or 2 (secondary):
//
//   a B   b CH  c D   d DH  e F   f G   g HH  h JH  i K   j L   k M   l N
//   m NG  n P   o R   p S   q SH  r T   s TH  t V   u W   v Y   w Z   x ZH
//   A AA  B AE  C AH  D AO  E AW  F AY  G EH  H ER  I EY  J IH  K IY  L OW
//   M OY  N UH  O UW
//
// so "love" is "jC1t" (L AH1 V).
inline constexpr std::string_view kPronunciationFileName = "angol.kiejtes";
inline constexpr std::string_view kPronunciationHeader = "zengero-kiejtes 1";

// The pronunciation file cannot be used; the message says why and where.
class EPronunciationError : public EZengeroError {
public:
    using EZengeroError::EZengeroError;
};

class TPronunciations {
public:
    // Checks the whole text; throws EPronunciationError at its first fault.
    static TPronunciations FromBytes(std::string bytes);
    // Reads the file; throws EPronunciationError when it is missing,
    // unreadable or damaged.
    static TPronunciations Open(const std::string &path);

    std::size_t Count() const { return entries_.size(); }
    std::string_view Word(std::size_t entry) const;
    // The entry's pronunciations, each valid (ParsePronunciation accepts it).
    std::vector<std::string_view> Codes(std::size_t entry) const;
    // The same as the file writes them, separated by single spaces.
    std::string_view AllCodes(std::size_t entry) const;
    // The entry of `word`, case not counted: the one written so, else the
    // one in small letters, else the first written so but for its capitals
    // (paris finds Paris); Count() when none is.
    std::size_t Find(std::string_view word) const;

private:
    struct TEntry {
        std::uint32_t WordBegin, WordEnd, CodesEnd; // codes start after the TAB
    };

    std::size_t FindExactly(std::string_view word) const;

    std::string bytes_;
    std::vector<TEntry> entries_;
    // The entries with a capital, in byte order of their words in small
    // letters, each run of equals in the file's order.
    std::vector<std::uint32_t> capitalised_;
};

} // namespace zengero::sound

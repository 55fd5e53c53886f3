#pragma once

#include <array>
#include <cstdint>

namespace zengero {

// One word list the user can choose.
struct TDictionaryInfo {
    const char *FileName;
    // Lines that count as 100 percent of a search's progress; the file is
    // never counted.
    std::int32_t NominalWordCount;
    // The caption of the radio button that selects the list, in UTF-8; it
    // states the nominal count.
    const char *RadioCaption;
};

// In the order of the radio buttons that select them.
inline constexpr std::array<TDictionaryInfo, 3> kDictionaries = {{
    {"magyar.dat", 33600, "Magyar (33 600 szó)"},
    {"magyarag.dat", 105300, "Kiterjesztett magyar  (szóvégi ragokkal együtt 105 300 szó)"},
    {"angol.dat", 192700, "Angol (192 700 szó)"},
}};

// The extended Hungarian list, checked when the window opens.
inline constexpr int kDefaultDictionary = 1;

} // namespace zengero

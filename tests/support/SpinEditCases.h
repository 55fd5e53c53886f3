#pragma once

#include "window/FormDescription.h"

#include <cstdint>
#include <optional>

// Cases of the numeric boxes' text rules, shared by the rules' own test and
// by the tests of each window, which type them into real controls.
namespace zengero::testing_support {

struct TIntegerTextCase {
    const char *Name;
    const char *Text; // UTF-8
    std::optional<std::int32_t> Value;
};

inline constexpr std::optional<std::int32_t> kNoInteger{};

inline constexpr TIntegerTextCase kIntegerTextCases[] = {
    {"digits", "42", 42},
    {"leading blanks and sign", "   -7", -7},
    {"plus sign", "+15", 15},
    {"leading zeros", "0007", 7},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"dollar hex", "$1F", 31},
    {"x hex", "X10", 16},
    {"0x hex", "0xa", 10},
    {"negative hex", "-$10", -16},
    {"hex 32-bit pattern", "$FFFFFFFF", -1},
    {"empty", "", kNoInteger},
    {"blanks only", "   ", kNoInteger},
    {"lone sign", "-", kNoInteger},
    {"decimal comma", "1,5", kNoInteger},
    {"decimal point", "1.5", kNoInteger},
    {"trailing blank", "12 ", kNoInteger},
    {"blank after sign", "- 3", kNoInteger},
    {"two signs", "--3", kNoInteger},
    {"beyond 32 bits", "2147483648", kNoInteger},
    {"below 32 bits", "-2147483649", kNoInteger},
    {"nine hex digits", "$100000000", kNoInteger},
    {"prefix without digits", "0x", kNoInteger},
    {"hex letter without prefix", "1F", kNoInteger},
    {"non-ASCII digit", "\u0661", kNoInteger},
    // Control bytes that differ from "$" and "0" in the case bit only.
    {"control byte in place of $", "\0041F", kNoInteger}, // octal 004, then 1F
    {"control byte in place of 0x's 0", "\x10x1F", kNoInteger},
};

// The box of these cases: SpinEdit1's range.
inline constexpr TSpinRange kCaseRange{2, 20, 3};

struct TSteppingCase {
    const char *Name;
    const char *Text;
    int Steps; // +1 up, -1 down
    const char *Shown;
};

inline constexpr TSteppingCase kSteppingCases[] = {
    {"up", "7", +1, "8"},
    {"down", "7", -1, "6"},
    {"up at the maximum", "20", +1, "20"},
    {"down at the minimum", "2", -1, "2"},
    {"empty box steps from the minimum", "", +1, "3"},
    {"other text steps from the minimum", "1,5", -1, "2"},
    {"value above the range", "30", -1, "20"},
    // One step past the ends of the 32-bit range, which the text may hold.
    {"up from the largest integer", "2147483647", +1, "20"},
    {"down from the smallest integer", "-2147483648", -1, "2"},
};

struct TLeavingCase {
    const char *Name;
    const char *Typed;
    const char *Shown;
    std::int32_t Value;
};

inline constexpr TLeavingCase kLeavingCases[] = {
    {"above the maximum", "25", "20", 20},
    {"below the minimum", "1", "2", 2},
    {"far below, hex", "-$7", "2", 2},
    {"inside the range keeps its text", " +05", " +05", 5},
    {"empty stays empty", "", "", 2},
    {"decimal comma stays", "7,5", "7,5", 2},
    {"beyond 32 bits stays", "99999999999", "99999999999", 2},
};

} // namespace zengero::testing_support

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zengero::fuzzing {

// Bytes as C escapes, so that a report shows control bytes and the upper
// half of the code page.
inline std::string Shown(std::string_view bytes)
{
    std::string shown = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\') {
            shown += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", b);
            shown += escape;
        }
    }
    return shown + "\"";
}

// Ends the run as a crash, which libFuzzer reports and saves the input of.
[[noreturn]] inline void Disagreement(const std::string &what)
{
    std::fprintf(stderr, "==DISAGREEMENT== %s\n", what.c_str());
    std::abort();
}

} // namespace zengero::fuzzing

#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zengero::bench {

// Hungarian-looking words built from syllables, the same for every run.
inline std::vector<std::string> GeneratedWords(std::size_t count, std::uint32_t seed = 1250)
{
    static const char *const kSyllables[] = {
        "al", "ma", "ház", "ker", "tek", "szi", "vir", "ág", "ka", "lap", "nap", "sze", "rel", "em",
        "bő", "rű", "kö", "nyv", "ta", "lo", "ban", "ben", "ok", "ek", "ság", "ség", "ba", "ra", "ló"};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> syllableCount(1, 5);
    std::uniform_int_distribution<std::size_t> syllable(0, std::size(kSyllables) - 1);
    std::vector<std::string> words;
    words.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string word;
        for (int n = syllableCount(random); n > 0; --n)
            word += kSyllables[syllable(random)];
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace zengero::bench

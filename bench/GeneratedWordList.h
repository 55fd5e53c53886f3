/*
 * Supplies deterministic words for the benchmarks. TWordGenerator draws a syllable count and then
 * each syllable from one Mersenne Twister, and joins them into a word. GeneratedWords builds a
 * fresh generator for each call, so equal arguments give equal vectors.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace zengero::bench {

// Hungarian-looking words built from syllables (UTF-8), the same sequence
// for the same seed and syllable counts on every machine and every run.
class TWordGenerator {
public:
    // Both syllable bounds are inclusive, and minSyllables must not exceed maxSyllables, as
    // std::uniform_int_distribution requires.
    explicit TWordGenerator(std::uint32_t seed = 1250, int minSyllables = 2, int maxSyllables = 6)
        : random_(seed), syllableCount_(minSyllables, maxSyllables)
    {
    }

    std::string Next()
    {
        static const char *const kSyllables[] = {"al",  "ma",  "ház", "ker", "tek", "szi", "vir", "ág",  "ka", "lap",
                                                 "nap", "sze", "rel", "em",  "bő",  "rű",  "kö",  "nyv", "ta", "lo",
                                                 "ban", "ben", "ok",  "ek",  "ság", "ség", "ba",  "ra",  "ló"};
        std::uniform_int_distribution<std::size_t> syllable(0, std::size(kSyllables) - 1);
        std::string word;
        // The count is drawn first and then one syllable per step, all from random_, so the order
        // of the calls fixes every later word.
        for (int n = syllableCount_(random_); n > 0; --n)
            word += kSyllables[syllable(random_)];
        return word;
    }

private:
    std::mt19937 random_;
    std::uniform_int_distribution<int> syllableCount_;
};

inline std::vector<std::string> GeneratedWords(std::size_t count, std::uint32_t seed = 1250)
{
    TWordGenerator generator(seed);
    std::vector<std::string> words;
    words.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        words.push_back(generator.Next());
    return words;
}

} // namespace zengero::bench

#pragma once

#include <random>
#include <string>

namespace zengero::testing_support {

// A word list of random bytes in which the bytes that steer reading (CR, LF,
// Ctrl-Z, NUL) and those from 128 up are far more common than in real text.
// Half the files are noise; the other half are lines of text ending in CR LF
// or LF with a stray control byte now and then, the shape the reader's fast
// path takes. Now and then one line runs to a few hundred KiB.
inline std::string RandomWordList(std::mt19937 &random)
{
    static const std::string kLetters = "almpk \t\xE1\xE9\xF5";
    std::uniform_int_distribution<int> percent(0, 99);
    const auto letter = [&] {
        return kLetters[std::uniform_int_distribution<std::size_t>(0, kLetters.size() - 1)(random)];
    };
    const auto anyByte = [&] {
        const int kind = percent(random);
        if (kind < 30)
            return '\n';
        if (kind < 55)
            return '\r';
        if (kind < 65)
            return '\0';
        if (kind < 90)
            return static_cast<char>(std::uniform_int_distribution<int>(128, 255)(random));
        return static_cast<char>(std::uniform_int_distribution<int>(1, 127)(random));
    };
    const bool noise = percent(random) < 50;
    const int strayPerMille = std::uniform_int_distribution<int>(0, 20)(random);
    const std::size_t size = std::uniform_int_distribution<std::size_t>(0, percent(random) < 10 ? 8 : 3000)(random);
    std::string content;
    content.reserve(size);
    while (content.size() < size) {
        if (noise) {
            content += percent(random) < 50 ? letter() : anyByte();
            continue;
        }
        for (int n = std::uniform_int_distribution<int>(0, 20)(random); n > 0; --n)
            content += std::uniform_int_distribution<int>(0, 999)(random) < strayPerMille ? anyByte() : letter();
        content += percent(random) < 70 ? "\r\n" : "\n";
    }
    if (percent(random) < 3) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, content.size())(random);
        const std::size_t length = std::uniform_int_distribution<std::size_t>(50'000, 300'000)(random);
        content.insert(at, std::string(length, 'a') + "lma");
    }
    // A Ctrl-Z ends the data wherever it stands; most files have none.
    if (percent(random) < 25 && !content.empty()) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, content.size() - 1)(random);
        content[at] = '\x1A';
    }
    return content;
}

} // namespace zengero::testing_support

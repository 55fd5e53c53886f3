#pragma once

#include <random>
#include <string>

namespace zengero::testing_support {

// A word list of random bytes in which the bytes that steer reading (CR, LF,
// Ctrl-Z, NUL) and those from 128 up are far more common than in real text.
// Now and then one line runs to a few hundred KiB.
inline std::string RandomWordList(std::mt19937 &random)
{
    static const std::string kLetters = "almpk \t\xE1\xE9\xF5";
    std::uniform_int_distribution<int> percent(0, 99);
    const std::size_t size = std::uniform_int_distribution<std::size_t>(0, percent(random) < 10 ? 8 : 3000)(random);
    std::string content;
    content.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        const int kind = percent(random);
        if (kind < 50)
            content += kLetters[std::uniform_int_distribution<std::size_t>(0, kLetters.size() - 1)(random)];
        else if (kind < 65)
            content += '\n';
        else if (kind < 77)
            content += '\r';
        else if (kind < 80)
            content += '\0';
        else if (kind < 95)
            content += static_cast<char>(std::uniform_int_distribution<int>(128, 255)(random));
        else
            content += static_cast<char>(std::uniform_int_distribution<int>(1, 127)(random));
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

#pragma once

#include <string>
#include <vector>

namespace zengero::testing_support {

// The words a search sees in a word list, worked out the plain way: the data
// end at the first Ctrl-Z, LF splits lines, a final LF opens no new word,
// and every CR is dropped.
inline std::vector<std::string> ModelWords(const std::string &content)
{
    const std::string data = content.substr(0, content.find('\x1A'));
    std::vector<std::string> words{""};
    for (const char c : data) {
        if (c == '\n')
            words.emplace_back();
        else if (c != '\r')
            words.back() += c;
    }
    if (words.size() > 1 && !data.empty() && data.back() == '\n')
        words.pop_back();
    return words;
}

} // namespace zengero::testing_support

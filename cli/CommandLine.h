#pragma once

#include "search/Dictionaries.h"
#include "search/SearchSettings.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zengero::cli {

struct TCommandLine {
    int Dictionary = kDefaultDictionary; // index into kDictionaries
    std::optional<std::string> WordList; // a file of the user's instead
    TSearchSettings Settings;
    bool Raw = false;
    bool Help = false;
    bool Version = false;
    std::string Query;          // as given on the command line
    std::size_t QueryIndex = 0; // where among the arguments
};

// A command line that cannot be understood; the message says why.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

TCommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// The text of --help; the word lists are named from the dictionary table.
std::string UsageText();

} // namespace zengero::cli

#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace zengero::cli {

// The whole of zengero-search: parses the arguments (after the program's
// name), searches and writes the hits to `hits` and the count or the failure
// to `messages`. `arguments` are UTF-8; `rawArguments` are the same
// arguments in the system's own encoding, from which --raw takes its query.
// Returns the exit status: 0 after a search, 1 when the word list cannot be
// read or the hits cannot be written, 2 for a command line that cannot be
// understood.
int RunSearchCommand(const std::vector<std::string> &arguments, const std::vector<std::string> &rawArguments,
                     std::FILE *hits, std::FILE *messages);

} // namespace zengero::cli

/*
 * A run program's exit code with its captured standard output and error.
 */
#pragma once

#include <string>

namespace zengero::testing_support {

struct TProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

} // namespace zengero::testing_support

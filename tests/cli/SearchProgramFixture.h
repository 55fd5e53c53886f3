#pragma once

#include "tests/support/RunProcess.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zengero::testing_support {

// zengero-search run as a user runs it, from a scratch folder of the test's
// own as its current directory.
class TSearchProgramFixture : public testing::Test {
protected:
    TProcessResult Run(const std::vector<std::string> &arguments)
    {
        return RunProcess(ZENGERO_SEARCH_EXE, arguments, scratch_.Path().string());
    }

    TTempDirectory scratch_;
};

} // namespace zengero::testing_support

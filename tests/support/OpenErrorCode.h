#pragma once

#include "os/Exceptions.h"
#include "search/WordListReader.h"

#include <string>

namespace zengero::testing_support {

// The error number of opening a word list and reading its first word, 0 when
// that works.
inline int OpenErrorCode(const std::string &path)
{
    try {
        OpenWordList(path).ReadWord();
    } catch (const EInOutError &error) {
        return error.ErrorCode();
    }
    return 0;
}

} // namespace zengero::testing_support

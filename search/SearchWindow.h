#pragma once

#include "search/SearchSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zengero {

// What a search run needs of the window that shows it: the controls it
// reads and those that show its reports. The Qt window, the Win32 window and
// the tests' fake each provide these operations.
class TSearchWindow {
public:
    virtual ~TSearchWindow() = default;

    // The hit list.
    virtual void ClearHits() = 0;
    virtual void AppendHit(std::string_view word) = 0;

    // The query, in the word lists' code page, unchanged.
    virtual std::string Query() const = 0;
    // The values of the four settings boxes as they read now.
    virtual TSearchSettings Settings() const = 0;
    // Index into kDictionaries of the checked dictionary.
    virtual int CheckedDictionary() const = 0;

    // The gauge takes any value and clamps it into 0 to 100.
    virtual void SetProgress(std::int32_t progress) = 0;
    // UTF-8 text of the hit list's frame.
    virtual void SetHitCountCaption(const std::string &caption) = 0;
};

} // namespace zengero

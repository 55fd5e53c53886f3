#pragma once

#include <cstddef>

namespace zengero {

// Something a word list is read from, front to back.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Fills up to `size` bytes; returns 0 only at the end of the data.
    // Throws EInOutError when the data cannot be read.
    virtual std::size_t Read(char *buffer, std::size_t size) = 0;
};

} // namespace zengero

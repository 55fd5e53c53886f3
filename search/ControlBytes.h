#pragma once

#include <cstddef>
#include <cstdint>

namespace zengero {

// Where the bytes that steer reading lie in a block of a word list: bit i of
// each mask stands for byte i of the block.
struct TControlBytes {
    std::uint64_t LineFeeds = 0;
    std::uint64_t CarriageReturns = 0;
    std::uint64_t CtrlZs = 0;
};

constexpr std::size_t kControlBlock = 64;

// The 64 bytes at `block`, in one pass of the compiler's vector types.
TControlBytes FindControlBytes(const char *block);

// The same, one byte at a time: what the vector pass must agree with.
TControlBytes FindControlBytesOneByOne(const char *block);

} // namespace zengero

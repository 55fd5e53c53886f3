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

// The 64 bytes at `block`, in one pass: with the compiler's vector types
// where the processor has vector registers, a machine word at a time where
// it has none.
TControlBytes FindControlBytes(const char *block);

// The word-at-a-time pass, on every processor.
TControlBytes FindControlBytesInWords(const char *block);

// One byte at a time: what the faster passes must agree with.
TControlBytes FindControlBytesOneByOne(const char *block);

} // namespace zengero

#pragma once

#include <cstdint>

namespace zengero {

// Each file that includes this gets its own copy, built for that file's
// processor options: a copy that uses the bit-count instruction must not
// stand in for one built for processors without it. For .cpp files only.
namespace {

[[gnu::always_inline]] inline std::uint64_t CountBits(std::uint64_t bits)
{
#if defined(__POPCNT__)
    return static_cast<std::uint64_t>(__builtin_popcountll(bits));
#else
    // Without the instruction the builtin is a library call: a few steps of
    // arithmetic are cheaper.
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return (bits * 0x0101010101010101u) >> 56;
#endif
}

} // namespace

} // namespace zengero

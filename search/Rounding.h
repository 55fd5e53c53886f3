#pragma once

#include <cstdint>

namespace zengero {

// numerator / denominator to the nearest integer, an exact half to the even
// neighbour. Integer arithmetic, so halves are recognised exactly however
// large the operands. `denominator` must be positive.
constexpr std::uint64_t RoundHalfEven(std::uint64_t numerator, std::uint64_t denominator)
{
    std::uint64_t quotient = numerator / denominator;
    const std::uint64_t twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 == 1))
        ++quotient;
    return quotient;
}

} // namespace zengero

/*
 * Reads a numeric box's text as an integer, falling back to the range's minimum when it is not
 * one, and writes values back as decimal text clamped into the range. Stepping, outside values and
 * leaving the box all pass through this read-then-clamp path.
 */
#include "window/SpinEditRules.h"

#include "window/IntegerText.h"

#include <algorithm>

namespace zengero {

namespace {

std::int64_t Clamped(std::int64_t value, const TSpinRange &range)
{
    return std::clamp<std::int64_t>(value, range.MinValue, range.MaxValue);
}

} // namespace

std::int32_t SpinValue(std::string_view text, const TSpinRange &range)
{
    return ParseInteger(text).value_or(range.MinValue);
}

std::string SteppedText(std::string_view text, const TSpinRange &range, int steps)
{
    // The read value is widened to 64 bits before the steps are added, so stepping past the 32-bit
    // limits cannot overflow before the clamp.
    return ClampedText(std::int64_t{SpinValue(text, range)} + steps, range);
}

std::string ClampedText(std::int64_t value, const TSpinRange &range)
{
    return SpinText(Clamped(value, range));
}

std::optional<std::string> TextOnLeaving(std::string_view text, const TSpinRange &range)
{
    const std::int32_t value = SpinValue(text, range);
    // Only text that reads as an integer outside the range gets replaced; text in range, and text
    // that is no integer at all (read as MinValue), stay as typed.
    if (value >= range.MinValue && value <= range.MaxValue)
        return std::nullopt;
    return SpinText(Clamped(value, range));
}

std::string SpinText(std::int64_t value)
{
    return std::to_string(value);
}

} // namespace zengero

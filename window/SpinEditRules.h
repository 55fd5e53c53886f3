#pragma once

#include "window/FormDescription.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How a numeric box treats its text. The box lets any text be typed; its
// value is read from the text when asked for. Both windows follow these
// rules rather than their toolkit's own integer handling.
namespace zengero {

// The value of the text: the integer it reads as, or MinValue when it is no
// integer. Reading never clamps.
std::int32_t SpinValue(std::string_view text, const TSpinRange &range);

// The text after stepping by steps (+1 up, -1 down) from the value read,
// clamped into the range.
std::string SteppedText(std::string_view text, const TSpinRange &range, int steps);

// The text of a value given from outside the box, such as by an assistive
// tool: clamped into the range as a step is.
std::string ClampedText(std::int64_t value, const TSpinRange &range);

// The text that replaces the box's text when the focus leaves it: the nearer
// bound for an integer out of range, nothing otherwise.
std::optional<std::string> TextOnLeaving(std::string_view text, const TSpinRange &range);

// The decimal text of a value.
std::string SpinText(std::int64_t value);

} // namespace zengero

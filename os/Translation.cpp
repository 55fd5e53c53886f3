/*
 * Fills the %s places of a translated pattern with the given values in order.
 */
#include "os/Translation.h"

namespace zengero::os {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    const std::string_view *next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A %s with no value left, or a lone trailing %, is copied as it stands; "%s-%s" with
        // {"a"} gives "a-%s".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next != values.end()) {
            text += *next++;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace zengero::os

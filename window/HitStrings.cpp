/*
 * Keeps every hit string end to end in bytes_, with ends_ holding each string's end offset. A row
 * is the span from the previous row's end to its own.
 */
#include "window/HitStrings.h"

#include <limits>
#include <stdexcept>

namespace zengero {

std::string_view THitStrings::String(std::size_t row) const
{
    // row must be below Count(). For example, "ab" and "cde" give bytes "abcde" and ends {2, 5},
    // so row 1 spans offsets 2 to 5.
    const std::size_t begin = row == 0 ? 0 : ends_[row - 1];
    return std::string_view(bytes_).substr(begin, ends_[row] - begin);
}

std::vector<std::string> THitStrings::Strings() const
{
    std::vector<std::string> strings;
    strings.reserve(ends_.size());
    for (std::size_t row = 0; row < ends_.size(); ++row)
        strings.emplace_back(String(row));
    return strings;
}

void THitStrings::Clear()
{
    bytes_.clear();
    ends_.clear();
}

void THitStrings::RefuseLine()
{
    throw std::length_error("Unable to insert a line");
}

void THitStrings::CheckRoomForOneMore() const
{
    if (ends_.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        RefuseLine();
}

void THitStrings::Append(std::string_view item)
{
    CheckRoomForOneMore();
    bytes_.append(item);
    ends_.push_back(bytes_.size());
}

void THitStrings::KeepFirst(std::size_t count)
{
    if (count >= ends_.size())
        return;
    ends_.resize(count);
    // Cuts bytes_ at the last kept row's end, or empties it when count is 0.
    bytes_.resize(ends_.empty() ? 0 : ends_.back());
}

} // namespace zengero

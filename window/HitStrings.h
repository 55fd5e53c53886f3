#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zengero {

// The hit list's strings, each kept as the exact bytes it was given (the
// word lists' code page), end to end in one buffer: a search appends
// thousands, and a string apiece would cost an allocation to add and
// another to clear; a new search reuses the memory of the last. Both list
// boxes keep their rows here and only show them.
class THitStrings {
public:
    std::size_t Count() const { return ends_.size(); }
    std::string_view String(std::size_t row) const;
    // A copy of every string, first to last.
    std::vector<std::string> Strings() const;

    void Clear();
    // Fails with "Unable to insert a line" once there are as many rows as
    // an int counts: both toolkits' list boxes count their rows in one.
    void Append(std::string_view item);
    // Fails as Append would, so that a caller can refuse before it tells
    // anyone of a new row.
    void CheckRoomForOneMore() const;
    // The failure of a list box that takes no more rows.
    [[noreturn]] static void RefuseLine();
    // Forgets every string after the first `count`: what a control refused
    // to show is not kept either.
    void KeepFirst(std::size_t count);

private:
    std::string bytes_;
    std::vector<std::size_t> ends_; // where each string ends in bytes_
};

} // namespace zengero

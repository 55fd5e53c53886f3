#pragma once

#include <cstdint>
#include <vector>

namespace zengero::sound {

// One speech sound of a word. Two sounds are the same when their ids are:
// a long sound has an id of its own, apart from its short pair.
struct TSound {
    std::uint16_t Id = 0;
    bool Vowel = false;

    friend bool operator==(const TSound &a, const TSound &b) { return a.Id == b.Id; }
};

using TSounds = std::vector<TSound>;

} // namespace zengero::sound

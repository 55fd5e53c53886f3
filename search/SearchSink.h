#pragma once

#include <cstdint>
#include <string_view>

namespace zengero {

// Where a search reports: each hit as it is found, the progress, and how the
// search ended. Exactly one of Finish and Fail ends every search that began.
class TSearchSink {
public:
    virtual ~TSearchSink() = default;

    // The view is valid only during the call.
    virtual void Hit(std::string_view word) = 0;
    // Percent of the nominal count read so far, told only when it changes;
    // past the nominal count it goes beyond 100.
    virtual void Progress(std::int32_t percent) = 0;
    // Every line has been tested.
    virtual void Finish(std::int64_t hitCount) = 0;
    // The search stops on a failure, which goes on to the caller after this
    // returns: keep what was found, and throw nothing here.
    virtual void Fail() noexcept = 0;
};

} // namespace zengero

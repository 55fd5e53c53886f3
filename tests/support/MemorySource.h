#pragma once

#include "os/ByteSource.h"
#include "os/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace zengero::testing_support {

// Word-list bytes from memory, handed out in chunks of at most `chunk` bytes
// so that lines cross buffer boundaries; optionally failing with an
// input/output error once `failAfter` bytes have been delivered.
class TMemorySource final : public TByteSource {
public:
    explicit TMemorySource(std::string data, std::size_t chunk = 1 << 20, std::size_t failAfter = std::string::npos)
        : data_(std::move(data)), chunk_(chunk), failAfter_(failAfter)
    {
    }

    std::size_t Read(char *buffer, std::size_t size) override
    {
        if (offset_ >= failAfter_)
            throw EInOutError(5);
        std::size_t n = std::min({size, chunk_, data_.size() - offset_});
        if (failAfter_ != std::string::npos)
            n = std::min(n, failAfter_ - offset_);
        std::memcpy(buffer, data_.data() + offset_, n);
        offset_ += n;
        return n;
    }

private:
    std::string data_;
    std::size_t chunk_;
    std::size_t failAfter_;
    std::size_t offset_ = 0;
};

} // namespace zengero::testing_support

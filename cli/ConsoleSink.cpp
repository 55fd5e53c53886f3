/*
 * Reports a search on a terminal. Hit buffers each word with a newline, converted to UTF-8 unless
 * raw, and writes the buffer once 64 KiB collect. Finish flushes and then prints the count
 * caption, while Fail writes whatever is left without checking.
 */
#include "cli/ConsoleSink.h"

#include "os/Exceptions.h"
#include "os/TextCodec.h"
#include "search/SearchRun.h"

namespace zengero::cli {

namespace {
constexpr std::size_t kFlushSize = 64 * 1024;
}

TConsoleSink::TConsoleSink(bool raw, std::FILE *hits, std::FILE *messages) : raw_(raw), hits_(hits), messages_(messages)
{
    pending_.reserve(kFlushSize + 1024);
}

void TConsoleSink::Hit(std::string_view word)
{
    if (raw_)
        pending_.append(word);
    else
        pending_.append(os::AnsiToUnicode(word));
    pending_ += '\n';
    if (pending_.size() >= kFlushSize)
        Flush();
}

void TConsoleSink::Flush()
{
    const bool written = std::fwrite(pending_.data(), 1, pending_.size(), hits_) == pending_.size();
    pending_.clear();
    if (!written || std::fflush(hits_) != 0)
        throw EWriteError();
}

void TConsoleSink::Finish(std::int64_t hitCount)
{
    Flush();
    std::fprintf(messages_, "%s\n", HitCountCaption(hitCount).c_str());
}

void TConsoleSink::Fail() noexcept
{
    // Being noexcept, it ignores write errors, and clearing keeps a later write from repeating
    // these bytes.
    if (!pending_.empty())
        std::fwrite(pending_.data(), 1, pending_.size(), hits_);
    pending_.clear();
}

} // namespace zengero::cli

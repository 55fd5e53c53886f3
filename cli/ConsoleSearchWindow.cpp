/*
 * Adapts a search run's window to a terminal. Hits are buffered in pending_ and converted from the
 * lists' code page to UTF-8 unless raw. They are written to one stream in 64 KiB batches, and the
 * count caption goes to the other stream once the run ends.
 */
#include "cli/ConsoleSearchWindow.h"

#include "os/Exceptions.h"
#include "os/TextCodec.h"

namespace zengero::cli {

namespace {
constexpr std::size_t kFlushSize = 64 * 1024;
}

TConsoleSearchWindow::TConsoleSearchWindow(const TCommandLine &line, std::FILE *hits, std::FILE *messages)
    : raw_(line.Raw),
      query_(line.Raw ? line.Query : os::UnicodeToAnsi(line.Query)),
      settings_(line.Settings),
      dictionary_(line.Dictionary),
      hits_(hits),
      messages_(messages)
{
    // The spare 1024 bytes let the append that crosses the threshold usually fit without
    // reallocating.
    pending_.reserve(kFlushSize + 1024);
}

TConsoleSearchWindow::~TConsoleSearchWindow()
{
    // Hits found before a failure are still written.
    if (!pending_.empty())
        std::fwrite(pending_.data(), 1, pending_.size(), hits_);
}

void TConsoleSearchWindow::AppendHit(std::string_view word)
{
    if (raw_)
        pending_.append(word);
    else
        pending_.append(os::AnsiToUnicode(word));
    pending_ += '\n';
    ++hitCount_;
    if (pending_.size() >= kFlushSize)
        Flush();
}

void TConsoleSearchWindow::Flush()
{
    const bool written = std::fwrite(pending_.data(), 1, pending_.size(), hits_) == pending_.size();
    // The buffer is cleared before the throw, so the destructor never writes the same bytes twice.
    pending_.clear();
    if (!written || std::fflush(hits_) != 0)
        throw EWriteError();
}

void TConsoleSearchWindow::SetHitCountCaption(const std::string &caption)
{
    // Flushing first puts every hit on its stream before the count appears on the other.
    Flush();
    std::fprintf(messages_, "%s\n", caption.c_str());
}

} // namespace zengero::cli

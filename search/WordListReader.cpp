#include "search/WordListReader.h"

#include "os/FileAccess.h"
#include "os/ProgramDirectory.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace zengero {

namespace {

static_assert(TLineEnds::kFrontPadding >= TLineFilter::kBytesRead,
              "the filter reads before a line at the buffer's start");

// Appends [begin, end) to `word`, leaving out every CR.
void AppendWithoutCR(std::string &word, const char *begin, const char *end)
{
    while (begin != end) {
        const auto *cr = static_cast<const char *>(std::memchr(begin, '\r', end - begin));
        const char *stop = cr ? cr : end;
        word.append(begin, stop);
        begin = cr ? cr + 1 : end;
    }
}

} // namespace

TWordListReader::TWordListReader(std::unique_ptr<TByteSource> source, std::size_t bufferSize)
    : source_(std::move(source)),
      bufferSize_(std::clamp<std::size_t>(bufferSize, 1, TLineEnds::kMaxCapacity)),
      lineEnds_(bufferSize_),
      buffer_(TLineEnds::kFrontPadding + lineEnds_.PaddedSize() + TLineEnds::kBackPadding)
{
}

char *TWordListReader::Data()
{
    return buffer_.data() + TLineEnds::kFrontPadding;
}

bool TWordListReader::FillBuffer()
{
    if (dataEnded_)
        return false;
    readFrom_ = true;
    const std::size_t read = source_->Read(Data(), bufferSize_);
    filled_ = lineEnds_.Find(Data(), read, filter_.EndingBytes());
    dataEnded_ = read == 0 || filled_ < read;
    lines_ = lineEnds_.Start(Data());
    return filled_ > 0;
}

const std::string &TWordListReader::ReadWord()
{
    const std::string_view word = ReadWordView();
    if (word.data() != word_.data())
        word_.assign(word);
    return word_;
}

std::string_view TWordListReader::ReadWordView()
{
    // Most lines lie whole in the buffer: handed out where they lie.
    std::size_t lineEnd;
    if (!lines_.NextLineEnd(lineEnd))
        return ReadWordAcrossBuffers();
    const std::string_view word = lines_.LineBefore(lineEnd);
    lines_.PassLineEnd(lineEnd);
    return word;
}

void TWordListReader::SetLineFilter(const TLineFilter &filter)
{
    // The line ends of a buffer already read were found for the old filter's
    // ending: the new one would pass lines it was never asked about.
    if (readFrom_)
        throw std::logic_error("a word list's line filter is set before the first read");
    filter_ = filter;
}

std::size_t TWordListReader::SkipLines(std::size_t limit)
{
    return lines_.PassRejectedLines(filter_, limit);
}

// Any line: one that goes on in the next buffer or holds a lone CR.
const std::string &TWordListReader::ReadWordAcrossBuffers()
{
    word_.clear();
    while (lines_.Position() < filled_ || FillBuffer()) {
        const char *begin = Data() + lines_.Position();
        const char *limit = Data() + filled_;
        const auto *lf = static_cast<const char *>(std::memchr(begin, '\n', limit - begin));
        AppendWithoutCR(word_, begin, lf ? lf : limit);
        lines_.MoveTo((lf ? lf + 1 : limit) - Data(), lines_.Line() + (lf ? 1 : 0));
        if (lf)
            break;
    }
    return word_;
}

bool TWordListReader::AtEnd()
{
    return lines_.Position() == filled_ && !FillBuffer();
}

TWordListReader OpenDictionary(const TDictionaryInfo &dictionary)
{
    return OpenWordList(ProgramDirectory() + dictionary.FileName);
}

TWordListReader OpenWordList(const std::string &path)
{
    return TWordListReader(os::OpenFileForReading(path));
}

} // namespace zengero

#include "search/WordListReader.h"

#include "os/FileAccess.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace zengero {

namespace {

constexpr char kCtrlZ = 26;

constexpr std::size_t kBlock = 64;

// Bit i set for every byte below 14 among the 64 at `block`. LF, CR and the
// other control codes are below 14, letters are not; a few bytes just above
// a control code may be marked too, which the caller sorts out by looking
// at the byte. Plain 64-bit arithmetic, so it works on every processor.
std::uint64_t LowByteMask(const char *block)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    constexpr std::uint64_t kGatherHighBits = 0x0102040810204080u;
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < kBlock; i += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, block + i, 8);
        if constexpr (std::endian::native == std::endian::big)
            bytes = __builtin_bswap64(bytes);
        const std::uint64_t marks = (bytes - kOnes * 14) & ~bytes & kHighBits;
        mask |= (((marks >> 7) * kGatherHighBits) >> 56) << i;
    }
    return mask;
}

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
    : source_(std::move(source)), buffer_(bufferSize > 0 ? bufferSize : 1)
{
}

bool TWordListReader::FillBuffer()
{
    if (dataEnded_)
        return false;
    const std::size_t n = source_->Read(buffer_.data(), buffer_.size());
    position_ = 0;
    filled_ = n;
    blockEnd_ = 0;
    lowBytes_ = 0;
    if (n == 0) {
        dataEnded_ = true;
        return false;
    }
    // Nothing behind a Ctrl-Z is data, so the buffer is cut there once
    // instead of every line looking for it.
    if (const auto *ctrlZ = static_cast<const char *>(std::memchr(buffer_.data(), kCtrlZ, n))) {
        EndDataAt(ctrlZ - buffer_.data());
        return filled_ > 0;
    }
    return true;
}

void TWordListReader::EndDataAt(std::size_t position)
{
    filled_ = position;
    dataEnded_ = true;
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
    // Most lines lie whole in the buffer and end in LF or CR LF: they are
    // found from the block masks, one bit per line, and handed out where
    // they lie.
    const char *buffer = buffer_.data();
    for (;;) {
        if (lowBytes_ == 0) {
            if (!LoadNextBlock())
                break;
            continue;
        }
        const std::size_t at = blockEnd_ - kBlock + std::countr_zero(lowBytes_);
        lowBytes_ &= lowBytes_ - 1;
        const char c = buffer[at];
        const bool crlf = c == '\r' && at + 1 < filled_ && buffer[at + 1] == '\n';
        if (c == '\n' || crlf) {
            const std::string_view word(buffer + position_, at - position_);
            position_ = at + (crlf ? 2 : 1);
            if (crlf)
                lowBytes_ &= lowBytes_ - 1;  // the LF, when it is in this block
            return word;
        }
        if (c == '\r')
            break;  // a CR that must be left out of the word
    }
    const std::string_view word = ReadWordAcrossBuffers();
    blockEnd_ = position_;
    lowBytes_ = 0;
    return word;
}

bool TWordListReader::LoadNextBlock()
{
    if (filled_ - blockEnd_ < kBlock)
        return false;
    lowBytes_ = LowByteMask(buffer_.data() + blockEnd_);
    // A CR LF pair may straddle two blocks; its LF is already behind us.
    if (position_ > blockEnd_)
        lowBytes_ &= ~std::uint64_t{0} << (position_ - blockEnd_);
    blockEnd_ += kBlock;
    return true;
}

// Any line: one that goes on in the next buffer or holds a lone CR.
const std::string &TWordListReader::ReadWordAcrossBuffers()
{
    word_.clear();
    for (;;) {
        if (position_ == filled_ && !FillBuffer())
            return word_;
        const char *begin = buffer_.data() + position_;
        const char *limit = buffer_.data() + filled_;
        const auto *lf = static_cast<const char *>(std::memchr(begin, '\n', limit - begin));
        const char *end = lf ? lf : limit;
        AppendWithoutCR(word_, begin, end);
        position_ = end - buffer_.data();
        if (lf) {
            ++position_;
            return word_;
        }
    }
}

bool TWordListReader::AtEnd()
{
    return position_ == filled_ && !FillBuffer();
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

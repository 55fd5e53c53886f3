#include "search/WordListReader.h"

#include "os/FileAccess.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace zengero {

namespace {

constexpr char kCtrlZ = 26;

// Marks every byte below 14 in eight bytes; the lowest mark is always exact.
std::uint64_t LowByteMarks(const char *bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return (word - kOnes * 14) & ~word & kHighBits;
}

// The first byte below 14 in [begin, end), or end. LF, CR and the other
// control codes are below 14, ordinary letters are not, so a line end is
// found sixteen bytes at a time; the caller looks at the byte it lands on.
// Most words are shorter than sixteen bytes, so the loop rarely repeats and
// the branch that leaves it is well predicted.
const char *FindLowByte(const char *begin, const char *end)
{
    if constexpr (std::endian::native == std::endian::little) {
        while (end - begin >= 16) {
            const std::uint64_t first = LowByteMarks(begin);
            const std::uint64_t second = LowByteMarks(begin + 8);
            if ((first | second) != 0) {
                const int bit = std::countr_zero(first) + (first == 0 ? std::countr_zero(second) : 0);
                return begin + bit / 8;
            }
            begin += 16;
        }
    }
    while (begin != end && static_cast<unsigned char>(*begin) >= 14)
        ++begin;
    return begin;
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
    // Most lines lie whole in the buffer and end in LF or CR LF: their word
    // is handed out where it lies.
    const char *begin = buffer_.data() + position_;
    const char *limit = buffer_.data() + filled_;
    for (const char *p = FindLowByte(begin, limit); p != limit; p = FindLowByte(p + 1, limit)) {
        if (*p == '\n' || (*p == '\r' && p + 1 != limit && p[1] == '\n')) {
            position_ = (p - buffer_.data()) + (*p == '\r' ? 2 : 1);
            return std::string_view(begin, p - begin);
        }
        if (*p == '\r')
            break;
    }
    return ReadWordAcrossBuffers();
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

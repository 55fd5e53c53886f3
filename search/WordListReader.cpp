#include "search/WordListReader.h"

#include "os/FileAccess.h"

#include <cstring>

namespace zengero {

namespace {

constexpr char kCtrlZ = 26;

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
    if (n == 0) {
        dataEnded_ = true;
        return false;
    }
    position_ = 0;
    filled_ = n;
    return true;
}

void TWordListReader::EndDataAt(std::size_t position)
{
    filled_ = position;
    dataEnded_ = true;
}

const std::string &TWordListReader::ReadWord()
{
    word_.clear();
    for (;;) {
        if (position_ == filled_ && !FillBuffer())
            return word_;
        const char *begin = buffer_.data() + position_;
        const char *limit = buffer_.data() + filled_;
        const auto *lf = static_cast<const char *>(std::memchr(begin, '\n', limit - begin));
        const char *end = lf ? lf : limit;
        if (const auto *ctrlZ = static_cast<const char *>(std::memchr(begin, kCtrlZ, end - begin))) {
            EndDataAt(ctrlZ - buffer_.data());
            end = ctrlZ;
            lf = nullptr;
        }
        AppendWithoutCR(word_, begin, end);
        if (lf) {
            position_ = lf + 1 - buffer_.data();
            return word_;
        }
        position_ = end - buffer_.data();
    }
}

bool TWordListReader::AtEnd()
{
    if (position_ == filled_ && !FillBuffer())
        return true;
    if (buffer_[position_] == kCtrlZ) {
        EndDataAt(position_);
        return true;
    }
    return false;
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

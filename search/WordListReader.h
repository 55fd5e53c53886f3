#pragma once

#include "os/ByteSource.h"
#include "search/Dictionaries.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zengero {

// An open word list, read one line at a time in a single pass. Memory grows
// only with the longest line.
//
// The data end at the first Ctrl-Z (26) or at the end of the file. LF ends a
// line; CR never belongs to a word.
class TWordListReader {
public:
    static constexpr std::size_t kDefaultBufferSize = 64 * 1024;

    explicit TWordListReader(std::unique_ptr<TByteSource> source,
                             std::size_t bufferSize = kDefaultBufferSize);

    // The next line without its line end; empty at the end of the data.
    // The reference stays valid until the next call.
    const std::string &ReadWord();
    // ReadWord without the copy: the view is into the reader's buffer and
    // stays valid until the next call.
    std::string_view ReadWordView();

    // True when no data is left. Does not move the read position.
    bool AtEnd();

private:
    const std::string &ReadWordAcrossBuffers();
    bool LoadNextBlock();
    bool FillBuffer();
    void EndDataAt(std::size_t position);

    std::unique_ptr<TByteSource> source_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    // The buffer is scanned for line ends 64 bytes at a time: bit i of
    // lowBytes_ marks a byte below 14 at blockEnd_ - 64 + i that lies at or
    // after position_ and has not been dealt with yet.
    std::size_t blockEnd_ = 0;
    std::uint64_t lowBytes_ = 0;
    bool dataEnded_ = false;
    std::string word_;
};

// Opens ProgramDirectory() + FileName. Throws EInOutError.
TWordListReader OpenDictionary(const TDictionaryInfo &dictionary);

// Opens any word list by path. Throws EInOutError.
TWordListReader OpenWordList(const std::string &path);

} // namespace zengero

#pragma once

#include "os/ByteSource.h"
#include "search/Dictionaries.h"
#include "search/scan/LineEnds.h"
#include "search/LineFilter.h"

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

    explicit TWordListReader(std::unique_ptr<TByteSource> source, std::size_t bufferSize = kDefaultBufferSize);

    // The next line without its line end; empty at the end of the data.
    // The reference stays valid until the next call.
    const std::string &ReadWord();
    // ReadWord without the copy: the view is into the reader's buffer and
    // stays valid until the next call.
    std::string_view ReadWordView();

    // True when no data is left. Does not move the read position.
    bool AtEnd();

    // The filter whose rejected lines SkipLines passes; every line passes
    // until one is set. Keeps a copy of `filter`, whose ending must stay valid
    // while the reader reads. Set it before the first read: afterwards it
    // throws std::logic_error.
    void SetLineFilter(const TLineFilter &filter);

    // Moves past at most `limit` lines that the filter rejects, as that many
    // ReadWord calls would, and tells how many. Stops in front of a line the
    // filter may pass, a line with a lone CR and the end of what has been
    // read from the file: ReadWord and AtEnd go on from there. Never reads
    // the file, so it cannot fail.
    std::size_t SkipLines(std::size_t limit);

private:
    const std::string &ReadWordAcrossBuffers();
    bool FillBuffer();
    char *Data();

    std::unique_ptr<TByteSource> source_;
    TLineFilter filter_ = TLineFilter::Everything();
    std::size_t bufferSize_;
    TLineEnds lineEnds_;
    std::vector<char> buffer_; // the front padding, bufferSize_ rounded up to whole blocks, the back padding
    std::size_t filled_ = 0;
    bool dataEnded_ = false;
    bool readFrom_ = false; // the source has been read
    TLineEndCursor lines_;  // holds the read position
    std::string word_;
};

// Opens ProgramDirectory() + FileName. Throws EInOutError.
TWordListReader OpenDictionary(const TDictionaryInfo &dictionary);

// Opens any word list by path. Throws EInOutError.
TWordListReader OpenWordList(const std::string &path);

} // namespace zengero

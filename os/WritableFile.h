#pragma once

// A file written anew from its start, held by this process alone while open.

#include <cstddef>
#include <memory>
#include <string>

namespace zengero::os {

class TWritableFile {
public:
    virtual ~TWritableFile() = default;

    // One write request. Returns how many bytes reached the file; fewer than
    // `size`, possibly 0, when the request failed part way. Never throws.
    virtual std::size_t Write(const char *data, std::size_t size) = 0;

    // Releases the file. Returns false when the system reports that data
    // could not be stored. The destructor closes a file left open.
    virtual bool Close() = 0;
};

// Opens `path` for reading and writing, creating it or emptying an existing
// one, and keeps others from opening it until it is closed. An existing file
// keeps its content when the open is refused.
// Throws EFCreateError with CreateFailureMessage(FullPathName(path), the
// system's description of the error).
std::unique_ptr<TWritableFile> CreateFileForWriting(const std::string &path);

// The absolute, normalised form of `path` (relative to the current
// directory), without resolving links.
std::string FullPathName(const std::string &path);

} // namespace zengero::os

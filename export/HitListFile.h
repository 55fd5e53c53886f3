#pragma once

#include "os/WritableFile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zengero {

// "kimenet.txt" in the executable's folder, whatever the current directory.
std::string HitListPath();
// "kimenet.txt" in `folder`, which ends in the path separator.
std::string HitListPath(const std::string &folder);

// Creates or empties the file at a path for writing, as
// os::CreateFileForWriting does; a seam, so that tests can give a file whose
// writing or closing fails.
using TWritableFileCreator = std::function<std::unique_ptr<os::TWritableFile>(const std::string &)>;

// Replaces the file at `path` with the items in order, each followed by
// CR LF, byte for byte and nothing else; an empty list gives an empty file.
// Throws EFCreateError when the file cannot be created or emptied (it keeps
// its content then) and EWriteError when the text is not stored in full or
// the system reports a failure when the file is closed. The file is closed
// before either failure is reported.
void SaveHitList(const std::vector<std::string> &items, const std::string &path,
                 const TWritableFileCreator &create = os::CreateFileForWriting);

} // namespace zengero

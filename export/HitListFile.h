#pragma once

#include <string>
#include <vector>

namespace zengero {

// "kimenet.txt" in the executable's folder, whatever the current directory.
std::string HitListPath();
// "kimenet.txt" in `folder`, which ends in the path separator.
std::string HitListPath(const std::string &folder);

// Replaces the file at `path` with the items in order, each followed by
// CR LF, byte for byte and nothing else; an empty list gives an empty file.
// Throws EFCreateError when the file cannot be created or emptied (it keeps
// its content then) and EWriteError when the text is not stored in full.
void SaveHitList(const std::vector<std::string> &items, const std::string &path);

} // namespace zengero

/*
 * Builds the hit-list path and writes the list as CR LF-terminated lines through a file creator,
 * turning a short write or failed close into EWriteError.
 */
#include "export/HitListFile.h"

#include "os/Exceptions.h"
#include "os/ProgramDirectory.h"

namespace zengero {

std::string HitListPath()
{
    return HitListPath(ProgramDirectory());
}

std::string HitListPath(const std::string &folder)
{
    return folder + "kimenet.txt";
}

void SaveHitList(const std::vector<std::string> &items, const std::string &path, const TWritableFileCreator &create)
{
    std::string text;
    std::size_t length = 0;
    for (const auto &item : items)
        length += item.size() + 2;
    text.reserve(length);
    for (const auto &item : items) {
        text += item;
        text += "\r\n";
    }

    const std::unique_ptr<os::TWritableFile> file = create(path);
    // An empty list skips Write, so a written count of 0 matches the size of 0 and only the close
    // can fail.
    const std::size_t written = text.empty() ? 0 : file->Write(text.data(), text.size());
    // Closed before either outcome is reported; a close that loses data is a
    // failed write too.
    const bool stored = file->Close();
    if (written != text.size() || !stored)
        throw EWriteError();
}

} // namespace zengero

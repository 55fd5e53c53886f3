// zengero-search's whole run on an argument vector from the input (the
// arguments split at NUL bytes), in-process: it never crashes and exits
// with 0, 1 or 2, and what it writes fits the status.
//
// The run is kept to a scratch folder next to the target: a slash in an
// argument becomes an underscore, so that a path names a file of that
// folder (a small word list, an empty one, or none) and never a device
// such as /dev/zero, which would be read for ever.

#include "Disagreement.h"
#include "cli/SearchCommand.h"
#include "os/ProgramDirectory.h"
#include "search/Dictionaries.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace zengero;
using namespace zengero::fuzzing;

namespace {

constexpr std::size_t kMaxArguments = 16;

void WriteFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Arguments(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> arguments;
    if (size == 0)
        return arguments;
    std::string text(reinterpret_cast<const char *>(data), size);
    std::replace(text.begin(), text.end(), '/', '_');
    for (std::size_t start = 0; arguments.size() < kMaxArguments;) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        arguments.push_back(text.substr(start, end - start));
        if (end == text.size())
            break;
        start = end + 1;
    }
    return arguments;
}

// A stream into memory, read back after the run.
class TMemoryStream {
public:
    TMemoryStream() : file_(open_memstream(&data_, &size_)) {}
    ~TMemoryStream()
    {
        if (file_)
            std::fclose(file_);
        std::free(data_);
    }
    TMemoryStream(const TMemoryStream &) = delete;
    TMemoryStream &operator=(const TMemoryStream &) = delete;

    std::FILE *File() const { return file_; }
    std::string Text()
    {
        std::fflush(file_);
        return std::string(data_, size_);
    }

private:
    char *data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE *file_;
};

std::size_t Lines(const std::string &text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const std::filesystem::path scratch = ProgramDirectory() + "command_line_scratch";
    std::filesystem::create_directories(scratch);
    WriteFile(scratch / "lista.dat", "alma\r\npalma\r\n\r\nh\xE1z\r\negyh\xE1z\nt\xFBz\rz\r\n\x1A"
                                     "kalap\r\n");
    WriteFile(scratch / "ures.dat", "");
    std::filesystem::current_path(scratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::string> arguments = Arguments(data, size);
    TMemoryStream hits, messages;
    if (!hits.File() || !messages.File())
        return 0;
    const int status = cli::RunSearchCommand(arguments, arguments, hits.File(), messages.File());
    const std::string out = hits.Text(), err = messages.Text();
    std::string where = "arguments";
    for (const std::string &argument : arguments)
        where += " " + Shown(argument);
    where += ", exit status " + std::to_string(status) + ", out " + Shown(out.substr(0, 200)) + ", err " + Shown(err);

    switch (status) {
    case 0:
        // A search ends with its count, one hit a line before it; --help
        // and --version write their text alone.
        if (err.empty() ? out.find("Usage: zengero-search") != 0 && out != "Zengerő 1.0\n"
                        : err != "Találatok: " + std::to_string(Lines(out)) + " db\n")
            Disagreement("exit status 0 without a count that fits the hits, or --help's or --version's text: " + where);
        break;
    case 1:
        if (Lines(err) != 1 || err.size() < 2)
            Disagreement("exit status 1 without one line of message: " + where);
        break;
    case 2:
        if (!out.empty() || err.find("zengero-search: ") != 0 || !err.ends_with("\nTry 'zengero-search --help'.\n"))
            Disagreement("exit status 2 without the usage message: " + where);
        break;
    default: Disagreement("exit status " + std::to_string(status) + ": " + where);
    }
    return 0;
}

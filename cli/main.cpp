// zengero-search: the rhyme search on the command line.

#include "cli/CommandLine.h"
#include "cli/ConsoleSearchWindow.h"
#include "os/ProgramArguments.h"
#include "os/TextCodec.h"
#include "search/ErrorBoxText.h"
#include "search/SearchRun.h"

#include <cstdio>
#include <exception>
#include <new>

using namespace zengero;

int main(int argc, char *argv[])
{
    cli::TCommandLine line;
    try {
        line = cli::ParseCommandLine(os::Utf8Arguments(argc, argv));
        // A raw query is the bytes as given, in the system's own encoding.
        if (line.Raw)
            line.Query = cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)).Query;
    } catch (const cli::TUsageError &error) {
        std::fprintf(stderr, "zengero-search: %s\nTry 'zengero-search --help'.\n", error.what());
        return 2;
    }
    if (line.Help) {
        std::fputs(cli::kUsage, stdout);
        return 0;
    }

    try {
        cli::TConsoleSearchWindow window(line, stdout, stderr);
        if (line.WordList)
            RunSearch(window, [&](const TDictionaryInfo &) { return OpenWordList(*line.WordList); });
        else
            RunSearch(window);
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "%s\n", ErrorBoxText("Out of memory").c_str());
        return 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", os::NativeToUnicode(ErrorBoxText(error.what())).c_str());
        return 1;
    }
    return 0;
}

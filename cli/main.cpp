// zengero-search: the rhyme search on the command line.

#include "cli/CommandLine.h"
#include "cli/ConsoleSearchWindow.h"
#include "os/Exceptions.h"
#include "os/ProgramArguments.h"
#include "os/TextCodec.h"
#include "search/ErrorBoxText.h"
#include "search/SearchRun.h"

#include <cstdio>
#include <exception>

using namespace zengero;

int main(int argc, char *argv[])
{
    cli::TCommandLine line;
    try {
        line = cli::ParseCommandLine(os::Utf8Arguments(argc, argv));
        // A raw query is the bytes as given, in the system's own encoding;
        // both lists hold the same arguments in the same order.
        if (line.Raw && !line.Help)
            line.Query = argv[1 + line.QueryIndex];
    } catch (const cli::EUsageError &error) {
        std::fprintf(stderr, "zengero-search: %s\nTry 'zengero-search --help'.\n", error.what());
        return 2;
    }
    if (line.Help) {
        std::fputs(cli::UsageText().c_str(), stdout);
        return 0;
    }

    try {
        cli::TConsoleSearchWindow window(line, stdout, stderr);
        if (line.WordList)
            RunSearch(window, [&](const TDictionaryInfo &) { return OpenWordList(*line.WordList); });
        else
            RunSearch(window);
    } catch (...) {
        const std::string message = FailureMessage(std::current_exception());
        std::fprintf(stderr, "%s\n", os::NativeToUnicode(ErrorBoxText(message)).c_str());
        return 1;
    }
    return 0;
}

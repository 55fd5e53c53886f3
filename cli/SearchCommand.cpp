#include "cli/SearchCommand.h"

#include "cli/CommandLine.h"
#include "cli/ConsoleSearchWindow.h"
#include "os/BuildSettings.h"
#include "cli/SoundOptions.h"
#include "os/Exceptions.h"
#include "os/Translation.h"
#include "os/TextCodec.h"
#include "search/ErrorBoxText.h"
#include "search/SearchRun.h"

#include <exception>

namespace zengero::cli {

int RunSearchCommand(const std::vector<std::string> &arguments, const std::vector<std::string> &rawArguments,
                     std::FILE *hits, std::FILE *messages)
{
    TCommandLine line;
    try {
        line = ParseCommandLine(arguments);
        // A raw query is the bytes as given, in the system's own encoding;
        // both lists hold the same arguments in the same order.
        if (line.Raw && !line.Help && !line.Version && line.QueryIndex < rawArguments.size())
            line.Query = rawArguments[line.QueryIndex];
    } catch (const EUsageError &error) {
        std::fputs(
            os::FillIn(os::Translate("zengero-search: %s\nTry 'zengero-search --help'.\n"), {error.what()}).c_str(),
            messages);
        return 2;
    }
    if (line.Help) {
        std::fputs(UsageText().c_str(), hits);
        return 0;
    }
    if (line.Version) {
        std::fputs(ZENGERO_APPLICATION_TITLE "\n", hits);
        return 0;
    }

    try {
        TConsoleSearchWindow window(line, hits, messages);
        const TWordListOpener open = [&](const TDictionaryInfo &dictionary) {
            return line.WordList ? OpenWordList(*line.WordList) : OpenDictionary(dictionary);
        };
        if (line.OrderByStrength || line.Assonance > 0 || line.Sound)
            RunSoundOptions(line, window, open);
        else
            RunSearch(window, open);
    } catch (const EQueryError &error) {
        std::fputs(
            os::FillIn(os::Translate("zengero-search: %s\nTry 'zengero-search --help'.\n"), {error.what()}).c_str(),
            messages);
        return 2;
    } catch (...) {
        const std::string message = FailureMessage(std::current_exception());
        std::fprintf(messages, "%s\n", os::NativeToUnicode(ErrorBoxText(message)).c_str());
        return 1;
    }
    return 0;
}

} // namespace zengero::cli

/*
 * Runs one zengero-search invocation and answers --help or --version directly. Otherwise it builds
 * the rhyme rule from the options, opens the chosen list or the user's file, and streams the
 * search into a console sink. That sink is wrapped in a strength-ordering sink when the rule has a
 * strength. Errors become messages on the second stream and an exit status.
 */
#include "cli/SearchCommand.h"

#include "cli/CommandLine.h"
#include "cli/ConsoleSink.h"
#include "os/BuildSettings.h"
#include "os/Exceptions.h"
#include "os/ProgramDirectory.h"
#include "os/Translation.h"
#include "os/TextCodec.h"
#include "rhyme/PoetRhyme.h"
#include "rhyme/StrengthOrderSink.h"
#include "search/ErrorBoxText.h"
#include "search/Search.h"
#include "sound/Pronunciations.h"

#include <exception>

namespace zengero::cli {

namespace {

rhyme::TRhymeOptions RhymeOptions(const TCommandLine &line)
{
    // The English flag holds only for the built-in English list; a user's word list never counts
    // as English, whatever Dictionary says.
    const bool english = !line.WordList && line.Dictionary == EnglishDictionary();
    return {line.OrderByStrength, line.Assonance, line.Sound, english, line.Syllables, line.Metre};
}

} // namespace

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
        // Status 2 marks a command line that cannot be understood, as it does below for a query
        // the rule rejects.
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
        // Unless raw, the UTF-8 query is converted to the lists' code page so it compares with the
        // words byte for byte.
        const std::string query = line.Raw ? line.Query : os::UnicodeToAnsi(line.Query);
        const rhyme::TPoetRhyme rhyme = rhyme::PoetRhyme(
            RhymeOptions(line), query, ProgramDirectory() + std::string(sound::kPronunciationFileName));
        const TDictionaryInfo &dictionary = kDictionaries.at(line.Dictionary);
        TWordListReader reader = line.WordList ? OpenWordList(*line.WordList) : OpenDictionary(dictionary);
        const TSearchRequest request{query, line.Settings, dictionary.NominalWordCount, rhyme.Rule};
        TConsoleSink console(line.Raw, hits, messages);
        if (rhyme.Strength) {
            // The ordering sink sits between the search and the console, so hits reach the
            // terminal in strength order rather than list order.
            rhyme::TStrengthOrderSink ordered(console, rhyme.Strength, query);
            Search(request, reader, ordered);
        } else {
            Search(request, reader, console);
        }
    } catch (const rhyme::EQueryError &error) {
        std::fputs(
            os::FillIn(os::Translate("zengero-search: %s\nTry 'zengero-search --help'.\n"), {error.what()}).c_str(),
            messages);
        return 2;
    } catch (...) {
        // Any other failure, in reading or in writing, becomes status 1, with its text converted
        // for the terminal.
        const std::string message = FailureMessage(std::current_exception());
        std::fprintf(messages, "%s\n", os::NativeToUnicode(ErrorBoxText(message)).c_str());
        return 1;
    }
    return 0;
}

} // namespace zengero::cli

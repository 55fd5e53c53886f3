// zengero-search: the rhyme search on the command line.

#include "cli/HungarianCatalogue.h"
#include "cli/SearchCommand.h"
#include "os/ProgramArguments.h"
#include "os/Translation.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    // Called before any text is produced, since Translate gives English until a language is
    // chosen.
    zengero::os::ChooseUserLanguage("zengero-search", zengero::cli::kHungarianCatalogue);
    // Arguments after the program name exactly as argv holds them; an argc of 0 gives an empty
    // list.
    const std::vector<std::string> rawArguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return zengero::cli::RunSearchCommand(zengero::os::Utf8Arguments(argc, argv), rawArguments, stdout, stderr);
}

// Times zengero-search's sound options against a default search of the same
// query and list, on the shipped lists, and prints the ratios: in-process
// (output to /dev/null) and as whole runs of the program, as a user starts
// it. Sits beside the lists and the program in build/bin. For scale it also
// times a plain read of every line of each list, which a rule that must
// look at every word cannot go below.

#include "cli/SearchCommand.h"
#include "os/ProgramDirectory.h"
#include "search/WordListReader.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDirectory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using TArguments = std::vector<std::string>;

template <typename TRun> double Median(int runs, TRun run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Median wall time of a search in-process, in milliseconds.
double InProcess(const TArguments &arguments, int runs)
{
    std::FILE *null = std::fopen("/dev/null", "w");
    const double time = Median(runs, [&] {
        if (zengero::cli::RunSearchCommand(arguments, arguments, null, null) != 0)
            std::fprintf(stderr, "search failed: %s\n", arguments.back().c_str());
    });
    std::fclose(null);
    return time;
}

// Median wall time of a whole run of zengero-search, in milliseconds.
double WholeProgram(const TArguments &arguments, int runs)
{
    const zengero::testing_support::TTempDirectory scratch;
    const std::string program = zengero::ProgramDirectory() + "zengero-search";
    return Median(runs, [&] {
        if (zengero::testing_support::RunProcess(program, arguments, scratch.Path().string()).exitCode != 0)
            std::fprintf(stderr, "program failed: %s\n", arguments.back().c_str());
    });
}

std::string Joined(const TArguments &arguments)
{
    std::string text;
    for (const std::string &a : arguments)
        text += (text.empty() ? "" : " ") + a;
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    struct TCase {
        TArguments Plain, WithOption;
        double Limit;
    };
    const std::vector<TCase> cases = {
        {{"--dictionary", "magyar", "szerelem"}, {"--order", "strength", "--dictionary", "magyar", "szerelem"}, 3},
        {{"--dictionary", "magyarag", "szerelem"}, {"--order", "strength", "--dictionary", "magyarag", "szerelem"}, 3},
        {{"--dictionary", "angol", "love"}, {"--order", "strength", "--dictionary", "angol", "love"}, 3},
        {{"--dictionary", "magyar", "vagyok"}, {"--assonance", "2", "--dictionary", "magyar", "vagyok"}, 3},
        {{"--dictionary", "magyarag", "vagyok"}, {"--assonance", "2", "--dictionary", "magyarag", "vagyok"}, 3},
        {{"--dictionary", "magyarag", "vagyok"},
         {"--order", "strength", "--assonance", "2", "--dictionary", "magyarag", "vagyok"},
         3},
        {{"--dictionary", "angol", "through"}, {"--sound", "through"}, 5},
        {{"--dictionary", "angol", "love"}, {"--sound", "love"}, 5},
        {{"--dictionary", "angol", "night"}, {"--order", "strength", "--sound", "night"}, 5},
    };
    std::printf("%-58s %8s %8s %6s | %8s %8s %6s | %5s\n", "search (medians of runs)", "plain", "option", "ratio",
                "plain", "option", "ratio", "limit");
    std::printf("%-58s %24s | %24s |\n", "", "in-process, ms", "whole program, ms");
    for (const TCase &c : cases) {
        const double plain = InProcess(c.Plain, runs);
        const double option = InProcess(c.WithOption, runs);
        const double plainRun = WholeProgram(c.Plain, runs);
        const double optionRun = WholeProgram(c.WithOption, runs);
        std::printf("%-58s %8.2f %8.2f %6.2f | %8.2f %8.2f %6.2f | %5.0f\n", Joined(c.WithOption).c_str(), plain,
                    option, option / plain, plainRun, optionRun, optionRun / plainRun, c.Limit);
    }
    for (const char *list : {"magyar.dat", "magyarag.dat", "angol.dat"}) {
        const double read = Median(runs, [&] {
            zengero::TWordListReader reader = zengero::OpenWordList(zengero::ProgramDirectory() + list);
            std::size_t bytes = 0;
            while (!reader.AtEnd())
                bytes += reader.ReadWordView().size();
            if (bytes == 0)
                std::fprintf(stderr, "%s is empty\n", list);
        });
        std::printf("reading every line of %-36s %8.2f\n", list, read);
    }
    return 0;
}

// Times zengero-search's sound options against a default search of the same
// query and list, on the shipped lists, and prints the ratios. Sits beside
// the lists in build/bin; runs each search in-process, output to /dev/null.

#include "cli/SearchCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using TArguments = std::vector<std::string>;

// Median wall time of a whole search, in milliseconds.
double MedianMilliseconds(const TArguments &arguments, int runs)
{
    std::FILE *null = std::fopen("/dev/null", "w");
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (zengero::cli::RunSearchCommand(arguments, arguments, null, null) != 0)
            std::fprintf(stderr, "search failed: %s\n", arguments.back().c_str());
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::fclose(null);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
    std::printf("%-62s %9s %9s %6s %6s\n", "search", "plain ms", "option ms", "ratio", "limit");
    for (const TCase &c : cases) {
        const double plain = MedianMilliseconds(c.Plain, runs);
        const double option = MedianMilliseconds(c.WithOption, runs);
        std::printf("%-62s %9.2f %9.2f %6.2f %6.0f\n", Joined(c.WithOption).c_str(), plain, option, option / plain,
                    c.Limit);
    }
    return 0;
}

// Writes a large word list for the benchmark scripts: generated words in
// Windows-1250, CR LF line ends, deterministic for a given size.
//
//   bench_make_word_list BYTES PATH            lines of words, about BYTES long
//   bench_make_word_list --short BYTES PATH    the same with words of 1 to 5
//                                              syllables, about 9 bytes a line
//   bench_make_word_list --one-line BYTES PATH one line of BYTES letters

#include "bench/GeneratedWordList.h"
#include "os/TextCodec.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool WriteAll(std::FILE *file, const std::string &bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool WriteWords(std::FILE *file, unsigned long long size, zengero::bench::TWordGenerator generator)
{
    std::string chunk;
    unsigned long long written = 0;
    while (written < size) {
        chunk.clear();
        while (chunk.size() < (1 << 20) && written + chunk.size() < size)
            chunk += zengero::os::UnicodeToAnsi(generator.Next()) + "\r\n";
        if (!WriteAll(file, chunk))
            return false;
        written += chunk.size();
    }
    return true;
}

bool WriteOneLine(std::FILE *file, unsigned long long size)
{
    const std::string chunk(1 << 20, 'a');
    for (unsigned long long written = 0; written < size; written += chunk.size()) {
        if (!WriteAll(file, chunk.substr(0, std::min<unsigned long long>(chunk.size(), size - written))))
            return false;
    }
    return WriteAll(file, "\r\n");
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc == 4 ? argv[1] : "";
    const bool oneLine = mode == "--one-line";
    if ((argc != 3 && argc != 4) || (argc == 4 && mode != "--one-line" && mode != "--short")) {
        std::fputs("usage: bench_make_word_list [--one-line | --short] BYTES PATH\n", stderr);
        return 2;
    }
    const unsigned long long size = std::strtoull(argv[argc - 2], nullptr, 10);
    std::FILE *file = std::fopen(argv[argc - 1], "wb");
    if (!file) {
        std::perror(argv[argc - 1]);
        return 1;
    }
    using zengero::bench::TWordGenerator;
    const bool written =
        oneLine ? WriteOneLine(file, size)
                : WriteWords(file, size, mode == "--short" ? TWordGenerator(1250, 1, 5) : TWordGenerator());
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[argc - 1]);
        return 1;
    }
    return 0;
}

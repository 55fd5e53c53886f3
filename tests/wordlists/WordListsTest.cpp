// Checks the shipped word lists as they lie next to the executables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

struct ListFile {
    const char* name;
    long nominal;
    double tolerance;  // allowed deviation from nominal, as a fraction
};

constexpr ListFile kLists[] = {
    {"magyar.dat", 33600, 0.02},
    {"magyarag.dat", 105300, 0.02},
    {"angol.dat", 192700, 0.10},
};

std::string ReadFile(const std::string& name) {
    std::ifstream in(std::string(ZENGERO_WORD_LIST_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits CR LF terminated lines; records any other kind of line end.
std::vector<std::string> SplitLines(const std::string& data, std::string& error) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t end = data.find("\r\n", start);
        if (end == std::string::npos) {
            error = "last line lacks CR LF";
            break;
        }
        lines.push_back(data.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Bytes that Windows-1250 leaves unassigned, and control characters.
bool IsWindows1250Letter(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return false;
    return c != 0x81 && c != 0x83 && c != 0x88 && c != 0x90 && c != 0x98;
}

const std::vector<std::string>& Lines(const std::string& name) {
    static std::vector<std::pair<std::string, std::vector<std::string>>> cache;
    for (const auto& [cached, lines] : cache)
        if (cached == name) return lines;
    std::string error;
    cache.emplace_back(name, SplitLines(ReadFile(name), error));
    EXPECT_EQ(error, "") << name;
    return cache.back().second;
}

std::set<std::string> WordSet(const std::string& name) {
    const auto& lines = Lines(name);
    return {lines.begin(), lines.end()};
}

// Describes the first empty, badly encoded or repeated line, or returns "".
std::string FirstBadLine(const std::vector<std::string>& lines) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& word = lines[i];
        if (word.empty()) return "empty line " + std::to_string(i + 1);
        for (char c : word)
            if (!IsWindows1250Letter(static_cast<unsigned char>(c)))
                return "bad byte in line " + std::to_string(i + 1) + ": " + word;
        if (!seen.insert(word).second) return "duplicate: " + word;
    }
    return "";
}

TEST(WordLists, AreWellFormedWindows1250WithNominalSize) {
    for (const ListFile& list : kLists) {
        SCOPED_TRACE(list.name);
        const auto& lines = Lines(list.name);
        const double deviation = std::abs(static_cast<double>(lines.size()) - list.nominal);
        EXPECT_LE(deviation, list.nominal * list.tolerance) << lines.size() << " lines";

        EXPECT_EQ(FirstBadLine(lines), "");
    }
}

TEST(WordLists, BaseHungarianIsPartOfExtended) {
    const auto extended = WordSet("magyarag.dat");
    for (const std::string& word : Lines("magyar.dat"))
        ASSERT_TRUE(extended.count(word)) << word;
}

TEST(WordLists, HoldExpectedWords) {
    struct Case {
        const char* list;
        const char* word;  // Windows-1250 bytes
        bool present;
    };
    const Case cases[] = {
        {"magyar.dat", "h\xE1z", true},                 // ház
        {"magyar.dat", "egyh\xE1z", true},              // egyház
        {"magyar.dat", "fogh\xE1z", true},              // fogház
        {"magyar.dat", "erd\xF5", true},                // erdő
        {"magyar.dat", "t\xFBz", true},                 // tűz
        {"magyar.dat", "h\xE1zban", false},             // házban
        {"magyar.dat", "kertben", false},
        {"magyar.dat", "h\xE1zak", false},              // házak
        {"magyar.dat", "sz\xEDvem", false},             // szívem
        {"magyarag.dat", "h\xE1z", true},
        {"magyarag.dat", "h\xE1zban", true},
        {"magyarag.dat", "kertben", true},
        {"magyarag.dat", "h\xE1zak", true},
        {"magyarag.dat", "sz\xEDvem", true},
        {"magyarag.dat", "erd\xF5" "ben", true},        // erdőben
        {"angol.dat", "house", true},
        {"angol.dat", "houses", true},
        {"angol.dat", "rhyme", true},
        {"angol.dat", "weather", true},
        {"angol.dat", "caf\xE9", true},                 // café
    };
    for (const Case& c : cases) {
        const auto& lines = Lines(c.list);
        const bool found = std::find(lines.begin(), lines.end(), c.word) != lines.end();
        EXPECT_EQ(found, c.present) << c.list << ": " << c.word;
    }
}

}  // namespace

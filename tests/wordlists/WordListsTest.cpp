// Checks the shipped word lists as they lie next to the executables.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

struct ListFile {
    const char *name;
    long nominal;
    double above; // allowed excess over nominal, as a fraction
    double below; // allowed shortfall
};

// A list may hold more lines than its nominal count, the gauge staying at
// 100 for the rest: the Hungarian ones up to twice, the English one up to
// one and a half times. The English list reaches its count, so an English
// search ends with the gauge at 100.
constexpr ListFile kLists[] = {
    {"magyar.dat", 33600, 1.0, 0.0},
    {"magyarag.dat", 105300, 1.0, 0.0},
    {"angol.dat", 192700, 0.5, 0.0},
};

std::string ReadFile(const std::string &name)
{
    std::ifstream in(std::string(ZENGERO_WORD_LIST_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits CR LF terminated lines; records any other kind of line end.
std::vector<std::string> SplitLines(const std::string &data, std::string &error)
{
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
bool IsWindows1250Letter(unsigned char c)
{
    if (c < 0x20 || c == 0x7F)
        return false;
    return c != 0x81 && c != 0x83 && c != 0x88 && c != 0x90 && c != 0x98;
}

const std::vector<std::string> &Lines(const std::string &name)
{
    static std::vector<std::pair<std::string, std::vector<std::string>>> cache;
    for (const auto &[cached, lines] : cache)
        if (cached == name)
            return lines;
    std::string error;
    cache.emplace_back(name, SplitLines(ReadFile(name), error));
    EXPECT_EQ(error, "") << name;
    return cache.back().second;
}

std::set<std::string> WordSet(const std::string &name)
{
    const auto &lines = Lines(name);
    return {lines.begin(), lines.end()};
}

// Describes the first empty, badly encoded or repeated line, or returns "".
std::string FirstBadLine(const std::vector<std::string> &lines)
{
    std::set<std::string> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &word = lines[i];
        if (word.empty())
            return "empty line " + std::to_string(i + 1);
        for (char c : word)
            if (!IsWindows1250Letter(static_cast<unsigned char>(c)))
                return "bad byte in line " + std::to_string(i + 1) + ": " + word;
        if (!seen.insert(word).second)
            return "duplicate: " + word;
    }
    return "";
}

TEST(WordLists, AreWellFormedWindows1250WithNominalSize)
{
    for (const ListFile &list : kLists) {
        SCOPED_TRACE(list.name);
        const auto &lines = Lines(list.name);
        const double count = static_cast<double>(lines.size());
        EXPECT_LE(count, list.nominal * (1 + list.above)) << lines.size() << " lines";
        EXPECT_GE(count, list.nominal * (1 - list.below)) << lines.size() << " lines";

        EXPECT_EQ(FirstBadLine(lines), "");
    }
}

TEST(WordLists, BaseHungarianIsPartOfExtended)
{
    const auto extended = WordSet("magyarag.dat");
    for (const std::string &word : Lines("magyar.dat"))
        ASSERT_TRUE(extended.count(word)) << word;
}

// The lists are Windows-1250; the tables below are written in UTF-8 for
// reading.  Maps the Hungarian accented letters, the only ones they use.
std::string ToWindows1250(const std::string &utf8)
{
    static const std::pair<const char *, char> kLetters[] = {
        {"á", '\xE1'}, {"é", '\xE9'}, {"í", '\xED'}, {"ó", '\xF3'}, {"ö", '\xF6'},
        {"ő", '\xF5'}, {"ú", '\xFA'}, {"ü", '\xFC'}, {"ű", '\xFB'},
    };
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        bool mapped = false;
        for (const auto &[letter, byte] : kLetters) {
            const std::string sequence(letter);
            if (utf8.compare(i, sequence.size(), sequence) == 0) {
                out += byte;
                i += sequence.size();
                mapped = true;
                break;
            }
        }
        if (!mapped) {
            EXPECT_LT(static_cast<unsigned char>(utf8[i]), 0x80) << "unmapped letter in " << utf8;
            out += utf8[i++];
        }
    }
    return out;
}

struct Expectation {
    const char *list;
    std::vector<const char *> present;
    std::vector<const char *> absent;
};

// Dictionary forms, the inflected and compound forms verse rhymes with, and
// the misreadings, junk and slurs that once slipped in.
const Expectation kExpectations[] = {
    {"magyar.dat",
     {"ház",     "egyház",   "fogház", "kórház", "erdő",   "tűz",    "szív",     "virág",   "szerelem", "álom",
      "rémálom", "csillag",  "madár",  "kenyér", "elmegy", "megért", "leül",     "feláll",  "meghal",   "bejön",
      "befejez", "megtalál", "lesz",   "lehet",  "te",     "ők",     "fokozott", "kiemelt", "vitatott"},
     {"házban", "kertben",     "házak", "szívem",   "kiabált", "pirult",       "szorított", "ugatott",
      "tudta",  "érdeklődött", "bűnné", "élné",     "követné", "feltételezik", "mea",       "cum",
      "hoc",    "ovo",         "cash",  "mountain", "bekes",   "budos",        "hires",     "veszelyes"}},
    {"magyarag.dat",
     {"ház",      "házban",   "kertben",     "házak",        "erdőben", "házat",  "vizet",     "kenyeret",
      "madarat",  "kezem",    "lelkem",      "szerelmem",    "álmom",   "szívem", "szívemben", "álmomban",
      "anyámnak", "elment",   "megláttam",   "legszebb",     "velem",   "veled",  "nekem",     "neked",
      "bennem",   "tőlem",    "nélküled",    "engem",        "téged",   "őket",   "vadvirág",  "rémálom",
      "lázálom",  "hőshalál", "vándormadár", "hullócsillag", "kórház",  "elmegy", "lesz"},
     {"mea", "cum", "hoc", "cash", "mountain", "bekes", "budos", "hires", "veszelyes"}},
    {"angol.dat",
     {"house", "houses", "rhyme", "weather", "café", "cafe", "grey", "colour", "honour", "centre", "amongst", "learnt",
      "dreamt", "fete", "melee", "jalapeno", "pinata"},
     {"tightnesses", "slownesses", "indecipherablenesses", "oughted", "outfawns", "unbespeaks", "vealier", "noops",
      "zoodendriums", "osteoglossidae"}},
};

TEST(WordLists, HoldCommonWordsAndNoJunk)
{
    for (const Expectation &e : kExpectations) {
        const auto words = WordSet(e.list);
        for (const char *word : e.present)
            EXPECT_TRUE(words.count(ToWindows1250(word))) << e.list << " lacks " << word;
        for (const char *word : e.absent)
            EXPECT_FALSE(words.count(ToWindows1250(word))) << e.list << " holds " << word;
    }
}

// Slurs and obscenities, with every form and compound built on them, are
// gone from every list; words that only share letters with them, or whose
// main sense is ordinary, stay.
struct Offensive {
    std::vector<const char *> lists;
    std::vector<const char *> gone;
    std::vector<const char *> stay;
};

const Offensive kOffensive[] = {
    {{"magyar.dat", "magyarag.dat"},
     {"fasz",  "lófasz", "balfasz", "faszfej", "elbasz", "megbasz", "kibaszott", "baszik", "kurva", "kurvák",
      "picsa", "geci",   "szar",    "szaros",  "segg",   "seggfej", "pina",      "néger",  "buzi",  "zsidózik"},
     {"tavasz", "faszén", "baszk", "marha", "szarvas", "szarv", "kurta", "pince", "kúra", "szeg"}},
    {{"angol.dat"},
     {"nigger",   "niggers", "kike",    "wetback",      "boong",    "coolie",        "kaffir",
      "golliwog", "abo",     "darkeys", "poove",        "dyke",     "fuck",          "fucking",
      "shit",     "shitty",  "cunt",    "motherfucker", "bullshit", "son of a bitch"},
     {"dike",   "song",       "long",     "strong",   "goalie",   "spade", "cracker",  "raccoon",
      "cocoon", "tablespoon", "assassin", "cocktail", "pussycat", "nip",   "Japanese", "sex",
      "rape",   "tit",        "japes",    "spicy",    "queer",    "gay"}},
};

TEST(WordLists, KeepOffensiveWordsOutAndTheirNeighboursIn)
{
    for (const Offensive &o : kOffensive) {
        for (const char *list : o.lists) {
            const auto words = WordSet(list);
            for (const char *word : o.gone)
                EXPECT_FALSE(words.count(ToWindows1250(word))) << list << " holds " << word;
            for (const char *word : o.stay)
                EXPECT_TRUE(words.count(ToWindows1250(word))) << list << " lacks " << word;
        }
    }
}

// Position of each word of pairs in a list; every word must be there.
void ExpectOrder(const char *name, const std::vector<std::pair<const char *, const char *>> &pairs)
{
    const auto &lines = Lines(name);
    auto position = [&](const char *word) {
        const auto it = std::find(lines.begin(), lines.end(), ToWindows1250(word));
        EXPECT_NE(it, lines.end()) << name << " lacks " << word;
        return it - lines.begin();
    };
    for (const auto &[before, after] : pairs)
        EXPECT_LT(position(before), position(after)) << name << ": " << before << " should precede " << after;
}

// Hungarian dictionary order: cs, gy, sz, zs ... are letters of their own,
// a doubled digraph is the letter twice, and an accented vowel sorts with
// its plain one, after it only where the words are otherwise equal.
// English: accents sort with their plain letters.
TEST(WordLists, AreInDictionaryOrder)
{
    ExpectOrder("magyarag.dat", {{"cukor", "csak"},
                                 {"cucc", "csúcs"},
                                 {"zuhany", "zsák"},
                                 {"megy", "meggy"},
                                 {"tűz", "tyúk"},
                                 {"kar", "kár"},
                                 {"kár", "karó"},
                                 {"ölel", "őr"},
                                 {"őr", "öröm"}});
    ExpectOrder("magyar.dat", {{"cukor", "csak"}, {"zuhany", "zsák"}, {"kar", "kár"}});
    ExpectOrder("angol.dat",
                {{"cafe", "café"}, {"café", "cafes"}, {"shooting", "shooting star"}, {"shooting star", "shootings"}});
}

} // namespace

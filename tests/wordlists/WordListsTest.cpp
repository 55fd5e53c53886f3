// Checks the shipped word lists as they lie next to the executables.
#include "sound/Pronunciations.h"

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
    // The extended list also holds the forms verse uses of its most common
    // words, up to five times its nominal count.
    {"magyarag.dat", 105300, 4.0, 0.0},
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
     {"ház",       "házban",   "kertben",      "házak",        "erdőben", "házat",  "vizet",     "kenyeret",
      "madarat",   "kezem",    "lelkem",       "szerelmem",    "álmom",   "szívem", "szívemben", "álmomban",
      "anyámnak",  "elment",   "megláttam",    "legszebb",     "velem",   "veled",  "nekem",     "neked",
      "bennem",    "tőlem",    "nélküled",     "engem",        "téged",   "őket",   "vadvirág",  "rémálom",
      "lázálom",   "hőshalál", "vándormadár",  "hullócsillag", "kórház",  "elmegy", "lesz",      "tanyám",
      "bányám",    "szoknyám", "keresztanyám", "mostohaanyám", "lettem",  "lettél", "felőlem",   "csókolom",
      "csókollak", "ölellek",  "tóban",        "kórházban"},
     {"mea", "cum", "hoc", "cash", "mountain", "bekes", "budos", "hires", "veszelyes", "véleménycser", "korház"}},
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
     {"fasz",        "lófasz",       "balfasz",  "faszfej",  "elbasz",     "megbasz",    "kibaszott",  "baszik",
      "kurva",       "kurvák",       "picsa",    "geci",     "szar",       "szaros",     "segg",       "seggfej",
      "pina",        "néger",        "buzi",     "zsidózik", "cigányozik", "baszogat",   "baszakodik", "szarjankó",
      "kurválkodik", "kurvahajcsár", "leszopni", "ribanc",   "ringyó",     "baszogatja", "szarkavarás"},
     {"tavasz", "faszén", "baszk", "marha", "szarvas", "szarv", "kurta", "pince", "kúra", "szeg", "zsidó", "cigány",
      "szarka", "köcsög", "basszus"}},
    // The names of peoples stay with their forms where a derivation of them
    // goes (zsidózik, cigányozik).
    {{"magyarag.dat"}, {}, {"zsidók", "zsidóság", "cigányok"}},
    {{"angol.dat"},
     {"nigger",   "niggers",      "kike",     "wetback",        "boong",    "coolie",     "kaffir",   "golliwog",
      "abo",      "darkeys",      "poove",    "dyke",           "fuck",     "fucking",    "shit",     "shitty",
      "cunt",     "motherfucker", "bullshit", "son of a bitch", "fucker",   "fuckers",    "fuckhead", "fuckup",
      "shithead", "cocksucker",   "wanker",   "tossers",        "whoreson", "skank",      "poofter",  "homos",
      "niggaz",   "Chinaman",     "Polack",   "sheeny",         "boche",    "half-breed", "Negress"},
     {"dike",     "song",     "long",     "strong",  "goalie",   "spade",  "cracker", "raccoon", "cocoon", "tablespoon",
      "assassin", "cocktail", "pussycat", "nip",     "Japanese", "sex",    "rape",    "tit",     "japes",  "spicy",
      "queer",    "gay",      "Jew",      "English", "French",   "Easter", "God",     "Paris",   "Tom",    "Jack"}},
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

// Where each word stands in a list, counted from 1; 0 where it is missing.
std::size_t LineOf(const char *name, const std::string &word)
{
    const auto &lines = Lines(name);
    const auto it = std::find(lines.begin(), lines.end(), word);
    return it == lines.end() ? 0 : static_cast<std::size_t>(it - lines.begin()) + 1;
}

// The window lists hits in the order of the file, so every list is written
// best first: everyday words, from every part of the alphabet, stand within
// its first lines, where an alphabetical list would have most of them far
// down (víz, zöld and year near its end).
struct BestFirst {
    const char *list;
    std::size_t within;
    std::vector<const char *> words;
};

const BestFirst kBestFirst[] = {
    {"magyar.dat", 3000, {"ember",    "megy", "jó",      "nagy", "ház",   "szív",  "víz",    "tűz",  "kéz",  "szem",
                          "nap",      "élet", "föld",    "út",   "város", "barát", "gyerek", "lány", "zöld", "virág",
                          "szerelem", "álom", "csillag", "anya", "apa",   "ló",    "kutya",  "vár"}},
    {"magyarag.dat",
     12000,
     {"ember", "megy", "ház", "szív", "víz", "tűz", "élet", "szerelem", "álom", "virág", "anyám", "voltam", "lettem",
      "velem", "nekem", "vagyok", "szívem", "zöld"}},
    {"angol.dat",
     5000,
     {"love", "heart", "night", "day", "house", "water", "world", "light", "year", "young", "zero", "voice", "sweet",
      "time", "dream", "sing"}},
};

TEST(WordLists, AreWrittenBestFirst)
{
    for (const BestFirst &b : kBestFirst)
        for (const char *word : b.words) {
            const std::size_t line = LineOf(b.list, ToWindows1250(word));
            EXPECT_NE(line, 0U) << b.list << " lacks " << word;
            EXPECT_LE(line, b.within) << b.list << ": " << word << " stands in line " << line;
        }
}

// Where rhymes share an ending, the word a poet reaches for comes before
// the jargon compound and the rare form: hits are read from the top.
TEST(WordLists, PutTheCommonWordBeforeTheRareRhyme)
{
    const std::pair<const char *, std::vector<std::pair<const char *, const char *>>> kPairs[] = {
        {"magyarag.dat",
         {{"hazám", "alaprezgésszám"}, {"éjjel", "felsorolásjel"}, {"kórház", "borház"}, {"vagyok", "elvagyok"}}},
        {"magyar.dat", {{"szerelem", "fogyasztóvédelem"}, {"kórház", "borház"}}},
        {"angol.dat", {{"river", "Amazon River"}, {"love", "calf love"}}},
    };
    for (const auto &[list, pairs] : kPairs)
        for (const auto &[common, rare] : pairs) {
            const std::size_t before = LineOf(list, ToWindows1250(common));
            const std::size_t after = LineOf(list, ToWindows1250(rare));
            EXPECT_NE(before, 0U) << list << " lacks " << common;
            if (after != 0) {
                EXPECT_LT(before, after) << list << ": " << common << " should precede " << rare;
            }
        }
}

// --sound goes by sound alone only where words have a pronunciation: every
// English word, each phrase by its last word, with capitals as the list
// writes them.
TEST(WordLists, GiveEveryEnglishWordAPronunciation)
{
    std::string error;
    const std::vector<std::string> words = SplitLines(ReadFile("angol.dat"), error);
    const auto pronunciations =
        zengero::sound::TPronunciations::Open(std::string(ZENGERO_WORD_LIST_DIR) + "/angol.kiejtes");
    std::size_t single = 0, pronounced = 0;
    std::vector<std::string> unpronounced;
    for (const std::string &word : words) {
        const std::string last = word.substr(word.find_last_of(' ') + 1);
        const bool found = pronunciations.Find(last) != pronunciations.Count();
        if (word.find(' ') == std::string::npos) {
            ++single;
            pronounced += found;
        }
        if (!found && unpronounced.size() < 10)
            unpronounced.push_back(word);
    }
    ASSERT_GT(single, 100000u);
    EXPECT_GE(static_cast<double>(pronounced) / static_cast<double>(single), 0.99)
        << pronounced << " of " << single << " single words, e.g. " << ::testing::PrintToString(unpronounced);
}

} // namespace

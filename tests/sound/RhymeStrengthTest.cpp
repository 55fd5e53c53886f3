#include "sound/EnglishSounds.h"
#include "sound/HungarianSounds.h"
#include "sound/RhymeStrength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace zengero::sound;

namespace {

// Windows-1250
const std::string kSerelem = "s\xE9relem"; // sérelem
const std::string kTurelem = "t\xFCrelem"; // türelem
const std::string kFelelem = "f\xE9lelem"; // félelem

std::vector<std::string> Strongest(const std::string &query, std::vector<std::string> words)
{
    const TSounds q = HungarianSounds(query);
    std::stable_sort(words.begin(), words.end(), [&](const std::string &a, const std::string &b) {
        return CommonEnding(q, HungarianSounds(a)) > CommonEnding(q, HungarianSounds(b));
    });
    return words;
}

TEST(RhymeStrength, StrongestFirstTiesInListOrder)
{
    struct TRow {
        std::string query;
        std::vector<std::string> list, expected;
    };
    const TRow rows[] = {
        // -relem (2 vowels, 5 sounds), -elem, -lem (ll is another sound)
        {"szerelem",
         {"jellem", "kegyelem", kTurelem, kSerelem, kFelelem},
         {kTurelem, kSerelem, "kegyelem", kFelelem, "jellem"}},
        // between endings alike, the vowels before them: ke-gye-lem
        // echoes sze-re-lem, fé-le-lem does not
        {"szerelem", {kFelelem, "kegyelem"}, {"kegyelem", kFelelem}},
        // two full syllables beat one however many sounds agree
        {"harap", {"kap", "arap", "tarap", "csap"}, {"arap", "tarap", "kap", "csap"}},
        // gy is one sound: vagyok shares -agyok with hagyok, -ok with
        // maradok; nagy·ok is not -gyok spelt apart
        {"vagyok", {"maradok", "hagyok", "vagyok"}, {"vagyok", "hagyok", "maradok"}},
    };
    for (const TRow &row : rows)
        EXPECT_EQ(Strongest(row.query, row.list), row.expected) << row.query;
}

TEST(RhymeStrength, CommonEndingCountsItsSoundsItsVowelsAndTheVowelsThatEchoOn)
{
    struct TRow {
        TSounds a, b;
        int sounds, vowels, echoVowels;
        const char *pair;
    };
    const auto english = [](const char *codes) { return ParsePronunciation(codes).value().Sounds; };
    const TRow rows[] = {
        // Pairs where the three counts differ, so that each is seen apart.
        {english("uF1o"), english("piuF1o"), 3, 1, 1, "wire (W AY R) / squire"},
        {english("uF1H0"), english("eF1H0"), 2, 2, 2, "wire (W AY ER) / fire"},
        {english("uF1H0"), english("piuF1o"), 0, 0, 0, "wire (W AY ER) / squire"},
        {HungarianSounds("szerelem"), HungarianSounds("kegyelem"), 4, 2, 3, "szerelem / kegyelem"},
        {HungarianSounds("szerelem"), HungarianSounds(kFelelem), 4, 2, 2, "szerelem / félelem"},
        // ll is another sound than l, yet the vowels before it agree
        {HungarianSounds("szerelem"), HungarianSounds("jellem"), 2, 1, 2, "szerelem / jellem"},
        {HungarianSounds("vagyok"), HungarianSounds("hagyok"), 4, 2, 2, "vagyok / hagyok"},
        {HungarianSounds("harap"), HungarianSounds("csap"), 2, 1, 1, "harap / csap"},
        {HungarianSounds("harap"), HungarianSounds("harap"), 5, 2, 2, "harap / harap"},
    };
    for (const TRow &row : rows) {
        const TRhymeStrength strength = CommonEnding(row.a, row.b);
        EXPECT_EQ(strength.Sounds, row.sounds) << row.pair;
        EXPECT_EQ(strength.Vowels, row.vowels) << row.pair;
        EXPECT_EQ(strength.EchoVowels, row.echoVowels) << row.pair;
        EXPECT_FALSE(strength.Perfect) << row.pair; // English alone decides that, elsewhere
        EXPECT_EQ(CommonEnding(row.b, row.a), strength) << row.pair << " the other way round";
    }
}

TEST(RhymeStrength, TwoSyllablesBeatOne)
{
    EXPECT_GT((TRhymeStrength{false, 2, 3}), (TRhymeStrength{false, 1, 5}));
    EXPECT_GT((TRhymeStrength{true, 1, 2}), (TRhymeStrength{false, 3, 7}));
    EXPECT_GT((TRhymeStrength{false, 1, 3, 0}), (TRhymeStrength{false, 1, 2, 4}));
}

TEST(Assonance, LastVowelsDecide)
{
    struct TRow {
        const char *query, *word;
        std::size_t vowels;
        bool rhymes;
    };
    const TRow rows[] = {
        {"vagyok", "maradok", 2, true},  {"vagyok", "szabadok", 2, true}, {"vagyok", "vagyunk", 2, false},
        {"vagyok", "vagyunk", 1, false}, {"vagyok", "maradok", 3, false}, // the query has only two
        {"vagyok", "kapok", 2, true},    {"vagyok", "kopok", 2, false},   {"vagyok", "ok", 2, false},
        {"vagyok", "maradok", 0, false},
    };
    for (const TRow &row : rows)
        EXPECT_EQ(VowelsRhyme(HungarianSounds(row.query), HungarianSounds(row.word), row.vowels), row.rhymes)
            << row.query << " / " << row.word << " / " << row.vowels;
}

TEST(Assonance, StrengthCountsTheConsonantsThatAgree)
{
    const TSounds vagyok = HungarianSounds("vagyok");
    EXPECT_EQ(MatchingConsonants(vagyok, HungarianSounds("maradok"), 2), 1); // k
    EXPECT_EQ(MatchingConsonants(vagyok, HungarianSounds("hagyok"), 2), 2);  // gy, k
    EXPECT_EQ(MatchingConsonants(vagyok, HungarianSounds("vagyok"), 2), 3);  // v, gy, k
    EXPECT_EQ(MatchingConsonants(vagyok, HungarianSounds("szabadon"), 2), 0);
}

} // namespace

#include "sound/Pronunciations.h"

#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

using namespace zengero::sound;
using namespace zengero::testing_support;

namespace {

const std::string kGood = "zengero-kiejtes 1\nabove\tC0aC1t\nlove\tjC1t jC2t\nmove\tkO1t\n";

TEST(Pronunciations, FindsEveryWordAndItsPronunciations)
{
    const TPronunciations p = TPronunciations::FromBytes(kGood);
    ASSERT_EQ(p.Count(), 3u);
    for (std::size_t i = 0; i < p.Count(); ++i)
        EXPECT_EQ(p.Find(p.Word(i)), i);
    EXPECT_EQ(p.Codes(p.Find("love")), (std::vector<std::string_view>{"jC1t", "jC2t"}));
    for (const char *missing : {"Love", "lov", "loves", "", "zzz", "a"})
        EXPECT_EQ(p.Find(missing), p.Count()) << missing;
}

TEST(Pronunciations, DamageIsNamedWithItsLine)
{
    struct TRow {
        std::string bytes, message;
    };
    const std::string header = "zengero-kiejtes 1\n";
    const TRow rows[] = {
        {"", "line 1 is not"},
        {"zengero-kiejtes 2\nlove\tjC1t\n", "line 1 is not"},
        {header + "love\tjC1t", "line 2 has no line end"},
        {header + "love jC1t\n", "line 2 is not a word"},
        {header + "\tjC1t\n", "line 2 is not a word"},
        {header + "love\tjC1t\nabove\tC0aC1t\n", "line 3 is out of order"},
        {header + "love\tjC1t\nlove\tjC1t\n", "line 3 is out of order"},
        {header + "love\tjC9t\n", "line 2 has a pronunciation"},
        {header + "love\tjC1t \n", "line 2 has a pronunciation"},
        {header + "love\t\n", "line 2 has a pronunciation"},
        {header + "love\tjC1t\r\n", "line 2 has a pronunciation"},
    };
    for (const TRow &row : rows) {
        try {
            TPronunciations::FromBytes(row.bytes);
            ADD_FAILURE() << "accepted: " << row.bytes;
        } catch (const EPronunciationError &error) {
            EXPECT_NE(std::string(error.what()).find("angol.kiejtes is damaged: " + row.message), std::string::npos)
                << error.what();
        }
    }
}

TEST(Pronunciations, AMissingFileIsNamed)
{
    TTempDirectory dir;
    const std::string path = (dir.Path() / "angol.kiejtes").string();
    try {
        TPronunciations::Open(path);
        FAIL() << "opened a missing file";
    } catch (const EPronunciationError &error) {
        EXPECT_NE(std::string(error.what()).find("The pronunciations " + path + " cannot be read"), std::string::npos)
            << error.what();
    }
    dir.Write("angol.kiejtes", kGood);
    EXPECT_EQ(TPronunciations::Open(path).Count(), 3u);
}

} // namespace

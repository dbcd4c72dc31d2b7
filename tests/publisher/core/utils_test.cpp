/*
 * Checks the small helpers for files, signing, language codes, processor names, address escaping
 * and version comparison. The file tests write through Utils into the fixture's data folder and
 * read back through the matching calls, so names and contents are tested together. The other
 * checks are plain calls with fixed inputs and results.
 */
#include "publisher/core/utils.h"

#include "engine/core/crypto.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace publisher;
using UtilsTest = EngineTest;

TEST_F(UtilsTest, ReadsLongsFromFilesOrFallsBack) {
    // Blanks and a line break around the digits are ignored on reading. Letters, a blank file and
    // an absent file all lead to the fallback, so a caller cannot tell them apart by the result.
    ASSERT_TRUE(Utils::SaveToFile("padded", "  1234 \n"));
    ASSERT_TRUE(Utils::SaveToFile("letters", "abc"));
    ASSERT_TRUE(Utils::SaveToFile("blank", " "));
    EXPECT_EQ(Utils::ReadLongFromFile("padded", 7), 1234);
    EXPECT_EQ(Utils::ReadLongFromFile("letters", 7), 7);
    EXPECT_EQ(Utils::ReadLongFromFile("blank", 7), 7);
    EXPECT_EQ(Utils::ReadLongFromFile("absent", 7), 7);
    EXPECT_FALSE(Utils::ReadFromFile("absent"));
}

TEST_F(UtilsTest, FileNamesNeverReachOutsideTheirFolder) {
    // A name with a separator, the parent folder and an empty name are refused for writing as well
    // as for reading.
    for (const std::string_view name : {"../escape", "a/b", "..", ""}) {
        EXPECT_FALSE(Utils::SaveToFile(name, "x")) << name;
        EXPECT_FALSE(Utils::SaveToFileInSubdirectory(name, "x")) << name;
        EXPECT_FALSE(Utils::ReadFromFile(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path.parent_path() / "escape"));

    // Base64 of this address holds both "/" and "+".
    const std::string name = Utils::GetFileNameFromUrl("https://cdn.example.com/offers/\xFB\xFF.png?v=1");
    EXPECT_EQ(name.find('/'), std::string::npos);
    // The explicit length keeps the closing zero byte. Without it the text would end at that byte
    // and four bytes would be saved where five are expected.
    ASSERT_TRUE(Utils::SaveImageToFileInSubdirectory(name, std::string("\x89PNG\0", 5)));
    EXPECT_TRUE(Utils::IsFileExistsInSubdirectory(name));
    EXPECT_EQ(Utils::ReadFromFileInSubdirectory(name)->size(), 5u);
}

TEST_F(UtilsTest, SmallHelpers) {
    EXPECT_TRUE(Utils::IsEeaCountry("gb"));
    EXPECT_FALSE(Utils::IsEeaCountry(""));
    EXPECT_FALSE(Utils::IsEeaCountry("US"));

    // The signature is in hexadecimal, so the 32 bytes of SHA-256 give 64 characters, even for an
    // empty text.
    EXPECT_EQ(Utils::SignString("", "key").size(), 64u);
    // SignString takes the text first and the key second, while HmacSha256 takes them the other
    // way round.
    EXPECT_EQ(Utils::SignString("{}", "secret"), ToHex(HmacSha256("secret", "{}")));

    EXPECT_EQ(Utils::GetISOCODE(SystemLanguage::Hebrew), "IW");
    EXPECT_EQ(Utils::GetISOCODE(SystemLanguage::Belarusian), "BY");
    EXPECT_EQ(Utils::GetISOCODE(SystemLanguage::Vietnamese), "VI");
    EXPECT_EQ(Utils::GetISOCODE(SystemLanguage::ChineseSimplified), "EN");

    EXPECT_EQ(CpuArchitectureOf("n/a", true), "unsupported_identifier");
    EXPECT_EQ(CpuArchitectureOf("ARMv7", false), "ARM");
    EXPECT_EQ(CpuArchitectureOf("aarch64", true), "ARM64");
    EXPECT_EQ(CpuArchitectureOf("x86_64", true), "x86_64");

    // Escaping works on UTF-8 bytes, so é becomes two groups, and a blank becomes %20 and not a
    // plus sign.
    EXPECT_EQ(Utils::ReplaceEscapeCharsForUrl("a b+c/é"), "a%20b%2Bc%2F%C3%A9");
}

TEST_F(UtilsTest, ComparesVersions) {
    // Parts compare as numbers, so 1.10 is above 1.9, and a missing part counts as zero. An empty
    // version against "1.0" also gives 0, so a result of 0 does not prove that the versions are
    // equal.
    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"1.2_internal", "1.2.0", 0}, {"1.10", "1.9", 1}, {"1.9", "1.10", -1}, {"", "1.0", 0}, {"2.x", "2.0", 0},
        {"3", "2.99.99", 1},
    };
    for (const auto& [a, b, expected] : cases) EXPECT_EQ(VersionCheckUtils::CompareVersions(a, b), expected) << a << b;
}

}  // namespace
}  // namespace test

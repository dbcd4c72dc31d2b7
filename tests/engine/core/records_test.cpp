/*
 * Tests the parts that turn data into text and back: records as JSON, files replaced on disk,
 * stored settings, encodings and rounding. A record lists its fields in one place, and reading,
 * writing and error messages all rely on that list. The file tests check that old content survives
 * a process killed during a save and a settings file that cannot be parsed. Expected texts are
 * compared exactly, so field order and number format count too.
 */
#include "engine/core/crypto.h"
#include "engine/core/json.h"
#include "engine/core/stored_settings.h"
#include "support/engine_test.h"

#include <sys/resource.h>

#include <csignal>

namespace test {
namespace {

// The defaults differ from zero and empty so that a lost default shows. The optional note has
// three outcomes: "none" when missing, no value when null, and an empty string when given as one.
struct Item {
    int count = 7;
    float weight = 0.1f;
    std::optional<std::string> note = "none";
    std::vector<Item> parts;

    // The same list serves reading and writing, and its order is the order of the members in the
    // output.
    void Fields(JsonFields& field) { field("count", count)("weight", weight)("note", note)("parts", parts); }
};

using RecordTest = EngineTest;

TEST_F(RecordTest, MissingMembersKeepDefaultsAndNullDiffersFromEmpty) {
    // The text starts with a UTF-8 byte order mark, which has to be skipped. A null count keeps
    // its default of 7 because an int cannot hold null, and the unknown member is ignored.
    const auto item = FromJsonText<Item>("\xEF\xBB\xBF"
                                         R"({"other":1,"count":null,"note":null,"parts":[{"note":""}]})");
    EXPECT_EQ(ToJsonText(item),
              R"({"count":7,"weight":0.1,"note":null,"parts":[{"count":7,"weight":0.1,"note":"","parts":[]}]})");
}

TEST_F(RecordTest, ErrorsNameTheField) {
    // 3000000000 is above the int limit of 2147483647, and 1e60 is above the largest float, about
    // 3.4e38. Unknown names are refused here, unlike in the test above, because these files are
    // written by hand. The brackets must hit a depth limit instead of using up the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"parts":[{},{"count":"x"}]})", "item.json: parts[1].count must be a whole number"},
        {R"({"count":3000000000})", "count is out of range"},
        {R"({"weight":1e60})", "weight is out of range"},
        {R"({"wieght":1})", "wieght is not a known field"},
        {"{\n\"count\":", "not valid JSON at line 2"},
        {std::string(100000, '['), "nested too deeply"},
    };
    const Path path = dataFolder.path / "item.json";
    for (const auto& [text, message] : cases) {
        ReplaceFile(path, text);
        EXPECT_THAT([&] { ReadHandWrittenJson<Item>(path); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

TEST_F(RecordTest, ParsingGivesWhatTheLibrarysOwnParserGives) {
    // The awkward inputs include repeated names, the largest unsigned and smallest signed 64-bit
    // integers, and a mark with spaces around the value.
    const std::string texts[] = {
        R"({"b":1,"a":[{"x":1,"x":[2]},[],{}],"b":{"c":null},"d":"\u00e9\n"})",
        R"([18446744073709551615,-9223372036854775808,0.1,1e-300,true,false,null,""])",
        "\xEF\xBB\xBF {\"k\":\"v\"} ",
        R"("text")",
        "7",
    };
    for (const std::string& text : texts) EXPECT_EQ(DumpJson(ParseJson(text)), DumpJson(Json::parse(text))) << text;
    const auto repeated = ParseJson(R"({"b":1,"a":2,"b":3})");
    EXPECT_EQ(repeated.begin().key(), "b") << "a repeated name keeps its first place";
    EXPECT_THAT([] { ParseJson("[1e400]"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("a number is out of range")));
    // The first line takes 8 bytes with its line break, "secret" in quotes reaches byte 16 and the
    // space is 17, so the unexpected 2 is byte 18. The message gives the place without quoting the
    // content.
    EXPECT_THAT([] { ParseJson("{\"a\":1,\n\"secret\" 2}"); },
                testing::ThrowsMessage<JsonError>(testing::AllOf(testing::HasSubstr("at line 2, byte 18"),
                                                                 testing::Not(testing::HasSubstr("secret")))));
}

TEST_F(RecordTest, SaveInterruptedHalfwayLeavesTheOldFile) {
    const Path path = dataFolder.path / "save";
    ReplaceFile(path, "old");
    // Runs in the child process of EXPECT_EXIT, so neither the file size limit nor the signal
    // handler affects the other tests.
    const auto dieHalfway = [&] {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Writing past 4096 bytes raises SIGXFSZ. Answering with SIGKILL ends the process on the
        // spot, with half of the 8192 bytes written and no chance to tidy up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        ReplaceFile(path, std::string(8192, 'n'));
    };
    EXPECT_EXIT(dieHalfway(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile(path), "old");
    ReplaceFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
}

TEST_F(RecordTest, UnreadableStoredSettingsAreSetAsideNotOverwritten) {
    const Path path = dataFolder.path / "stored_settings.json";
    // The closing brace is missing, so the file cannot be parsed and GetInt falls back to the 5 it
    // is given.
    ReplaceFile(path, R"({"coins":1)");
    EXPECT_EQ(StoredSettings::GetInt("coins", 5), 5);
    StoredSettings::SetFloat("volume", 0.1f);
    StoredSettings::Flush();
    EXPECT_EQ(ReadFile(path), R"({"volume":0.1})");
    // The += changes its left side, so it works on a copy and leaves path alone.
    EXPECT_EQ(ReadFile(Path(path) += ".unreadable"), R"({"coins":1)");
}

TEST(CryptoTest, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Five bytes leave one byte short of a full group and get one "=", while four bytes get two.
    // The URL form uses - and _ for + and / and drops the padding.
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(FromBase64("Zm9vYg=="), "foob");
    EXPECT_EQ(ToBase64Url("\xFB\xFF"), "-_8");
    // The first ten characters of a ULID encode the time in milliseconds, so a fixed clock makes
    // them predictable. The other sixteen are random and can only be checked against the alphabet,
    // which has no I, L, O or U.
    Time::SetUtcSource([] { return 1469918176385; });
    EXPECT_THAT(NewUlid(), testing::MatchesRegex("01ARYZ6S41[0-9A-HJKMNP-TV-Z]{16}"));
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(MathTest, RoundsHalvesToEvenAndSaturates) {
    // A plain cast of 1e30 or NAN to int is undefined behaviour, so out-of-range values must stop
    // at the limits and NAN must become 0.
    const std::pair<double, int> cases[] = {{2.5, 2},          {3.5, 4},           {-0.5, 0},
                                            {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(SaturatingMultiply(-70000, 70000), INT32_MIN);
    // Angles come back between 0 and 360, so -20 returns as 340.
    EXPECT_LT(glm::distance(EulerAnglesOf(Euler({-20, 200, 30})), Vec3(340, 200, 30)), 1e-3f);
}

}  // namespace
}  // namespace test

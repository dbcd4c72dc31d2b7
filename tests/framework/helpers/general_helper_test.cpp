/*
 * Covers reading number lists and curves from remote configuration, and scaling scores by a curve
 * over the random levels played. Configure feeds a key and its text to the RemoteConfig singleton,
 * from which GeneralHelper then reads by that key. The scaling test instead works on a running
 * game scene, because the position on the curve comes from its record.
 */
#include "framework/helpers/general_helper.h"
#include "publisher/core/remote_config.h"
#include "support/game_scene.h"

namespace test {
namespace {

using framework::GeneralHelper;

using GeneralHelperTest = EngineTest;

// Doubled braces are how fmt writes a literal brace. Key and value are inserted without JSON
// escaping, so neither may contain quotes or backslashes.
void Configure(const std::string& key, const std::string& value) {
    publisher::RemoteConfig::GetInstance().Init(
        fmt::format(R"({{"tag":"t","data":{{"keys":["{}"],"values":["{}"]}}}})", key, value));
}

TEST_F(GeneralHelperTest, RemoteNumberListsParseWithoutTheLocale) {
    struct Case {
        std::string text;
        int count;
        GeneralHelper::NumberMap expected;
    };
    // Results are keyed by position in the text, and a piece that is no finite number leaves a
    // gap: "0.5,abc,3" fills 0 and 2. The count only cuts the list short; a larger one adds
    // nothing.
    const Case cases[] = {
        {"0.5,abc,3", 3, {{0, 0.5f}, {2, 3}}},
        {"0.5,abc,3", 5, {{0, 0.5f}, {2, 3}}},
        {"1,,2", 3, {{0, 1}, {2, 2}}},
        {"4,5,6", 2, {{0, 4}, {1, 5}}},
        {"4,5", 0, {}},
        {"   ", 3, {}},
        {"1e3, 2 ,nan", 3, {{0, 1000}, {1, 2}}},
    };
    int keyNumber = 0;
    for (const Case& test : cases) {
        // The configuration is a singleton, so a key of its own keeps each case from meeting an
        // earlier value.
        const std::string key = "list" + std::to_string(keyNumber++);
        Configure(key, test.text);
        EXPECT_EQ(GeneralHelper::SetRemoteVariables(key, test.count, ""), test.expected) << test.text;
    }
    EXPECT_TRUE(GeneralHelper::SetRemoteVariables("absent", 3, "").empty());
}

TEST_F(GeneralHelperTest, RemoteCurveReplacesTheEndKeysOrLeavesTheCurve) {
    const auto keysOf = [](const Curve& curve) {
        std::vector<std::pair<float, float>> keys;
        for (const Keyframe& key : curve.Keys()) keys.emplace_back(key.time, key.value);
        return keys;
    };
    using Keys = std::vector<std::pair<float, float>>;
    struct Case {
        std::string text;
        Keys expected;
    };
    const Keys original{{0, 0.5f}, {3, 0.7f}, {5, 1}};
    // The three numbers are end time, start value and end value. An end time of 1.5 would fall
    // before the middle key at 3 and is refused; 3 lands on that key and replaces it. Too few or
    // too many numbers also change nothing.
    const Case cases[] = {
        {"10,1,2", {{0, 1}, {3, 0.7f}, {10, 2}}},
        {"10,1", original},
        {"10,1,2,3", original},
        {"1.5,1,2", original},
        {"3,1,2", {{0, 1}, {3, 2}}},
        {"", original},
    };
    int keyNumber = 0;
    for (const Case& test : cases) {
        const std::string key = "curve" + std::to_string(keyNumber++);
        Configure(key, test.text);
        Curve curve{{0, 0.5f}, {3, 0.7f}, {5, 1}};
        GeneralHelper::SetRemoteCurve(key, curve, "");
        EXPECT_EQ(keysOf(curve), test.expected) << test.text;
    }

    Curve single{{2, 4}};
    GeneralHelper::SetCurve(single, 1, 3, 8);
    EXPECT_EQ(keysOf(single), (Keys{{0, 1}, {8, 3}}));
    Curve empty;
    // With end time 0 both end keys fall on the same time, and the end value 3 wins over the start
    // value 1.
    GeneralHelper::SetCurve(empty, 1, 3, 0);
    EXPECT_EQ(keysOf(empty), (Keys{{0, 3}}));
}

TEST_F(GeneralHelperTest, RandomLevelValuesScaleByTheCurveOverPlayedLevels) {
    GameScene scene = GameScene::Build();
    Step();
    framework::GameManager& game = *scene.game;
    game.randomMultiplierCurve = Curve::Constant(0, 10, 1.5f);
    // 7 × 1.5 = 10.5 becomes 10, while 1 + 0.5 = 1.5 becomes 2 below: halves go to the even
    // neighbour. Sums past the int maximum stay at it.
    EXPECT_EQ(GeneralHelper::PercentScale(7, game, game.randomMultiplierCurve), 10);
    struct Case {
        float curveValue;
        std::int64_t value, expected;
    };
    for (const Case test :
         {Case{2.5f, 0, 2}, Case{3.5f, 0, 4}, Case{0.5f, 1, 2}, Case{1, 2'147'483'647, 2'147'483'647}})
        EXPECT_EQ(GeneralHelper::FlatAddScale(test.value, game, Curve::Constant(0, 1, test.curveValue)), test.expected)
            << test.curveValue;

    // Played levels beyond the last key take its value.
    game.Record().playedRandomLevelCount = 50;
    // The curve ends at 10 with value 3, so 50 played levels give 10 × 3 = 30.
    EXPECT_EQ(GeneralHelper::PercentScale(10, game, Curve::Linear(0, 1, 10, 3)), 30);

    // A designed level, and by default a random one too, come back unchanged.
    EXPECT_EQ(GeneralHelper::ConvertToScaledScore(9, game, false), 9);
    scene.levels->SetIsRandom(true);
    EXPECT_EQ(GeneralHelper::ConvertToScaledScore(9, game, false), 9);
    EXPECT_TRUE(game.IsAutomatedRandomScaleCurve);
    // The constant curve assigned above ended at 10, so 200 shows that the automatic one has taken
    // its place.
    EXPECT_EQ(game.randomMultiplierCurve.EndTime(), 200);
}

}  // namespace
}  // namespace test

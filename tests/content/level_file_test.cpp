/*
 * Writes small level files into the test's data folder and reads them back through the level
 * reader. Refused files are judged by their error text, which must name the file and the faulty
 * field, so that whoever edits a level can find the mistake. Accepted files are judged by the
 * values read, including the defaults. The last test turns to the shipped levels and checks their
 * themes and running times.
 */
#include "content/levels/level_builder.h"
#include "support/engine_test.h"

#include <fmt/ranges.h>

#include <iterator>

namespace test {
namespace {

class LevelFileTest : public EngineTest {
protected:
    Path File() const { return dataFolder.path / "level_99.json"; }

    // Each call overwrites the same file, so a test holds one level at a time and the expected
    // path in errors stays the same.
    Path Write(std::string_view text) {
        ReplaceFile(File(), text);
        return File();
    }

    /// The error that refuses the level written from that text; empty when it is accepted.
    std::string Refusal(std::string_view text) {
        // Only a JSON error counts as a refusal. Another kind of exception passes through and
        // fails the test.
        try {
            content::ReadLevelFile(Write(text));
        } catch (const JsonError& error) {
            return error.what();
        }
        return "";
    }
};

// A straight road of 100 m, against which the positions in the cases are chosen. It is inserted as
// a format argument, so only the text around it needs doubled braces.
constexpr std::string_view Road = R"("road": [[0, 0, 0], [0, 0, 100]])";

TEST_F(LevelFileTest, BadFieldIsRefusedWithTheFileAndTheFieldNamed) {
    struct Case {
        std::string body;
        std::string field;
    };
    // Most cases change one thing in a level that would otherwise load. A gem at 180 lies past the
    // road's end, stretches of 20 m are too short for a rail or a side road, and equal minimum and
    // maximum levels are refused. The last case has a rail and a side road sharing the metres from
    // 40 to 50.
    const Case cases[] = {
        {fmt::format(R"({{"name": "a", {}, "speed": 3}})", Road), "speed"},
        {R"({"name": "a"})", "road"},
        {R"({"name": "a", "road": [[0, 0, 0]]})", "road"},
        {R"({"name": "a", "road": [[0, 0, 0], [60, 0, 40]]})", "road"},
        {fmt::format(R"({{"name": "a", {}, "min_player_level": 60, "max_player_level": 60}})", Road),
         "max_player_level"},
        {fmt::format(R"({{"name": "a", {}, "min_player_level": 120, "max_player_level": 0}})", Road),
         "max_player_level"},
        {fmt::format(R"({{"name": "a", {}, "things": [{{"kind": "gem", "at": 10, "amount": 11}}]}})", Road), "amount"},
        {fmt::format(R"({{"name": "a", {}, "things": [{{"kind": "spike", "at": 10}}]}})", Road), "kind"},
        {fmt::format(R"({{"name": "a", {}, "things": [{{"kind": "gem", "at": 180}}]}})", Road), "things"},
        {fmt::format(R"({{"name": "a", {}, "things": [{{"kind": "gem", "at": 10, "side": 6}}]}})", Road), "things"},
        {fmt::format(R"({{"name": "a", {}, "side_roads": [{{"from": 10, "to": 30}}]}})", Road), "to"},
        {fmt::format(R"({{"name": "a", {}, "things": [{{"kind": "enemy", "at": "far"}}]}})", Road), "at"},
        {fmt::format(R"({{"name": "a", {}, "things": [{{"kind": "speed_pad", "at": 10, "seconds": 0}}]}})", Road),
         "seconds"},
        // A boost of 2 s covers about 48 m, so a pad at 60 m on a 100 m road would still run in the bonus stage.
        {fmt::format(R"({{"name": "a", {}, "things": [{{"kind": "speed_pad", "at": 60}}]}})", Road), "speed pad"},
        {fmt::format(R"({{"name": "a", {}, "rails": [{{"from": 10, "to": 30}}]}})", Road), "to"},
        {fmt::format(R"({{"name": "a", {}, "rails": [{{"from": 40, "to": 90}}]}})", Road), "rails"},
        {fmt::format(R"({{"name": "a", {}, "rails": [{{"from": 10, "to": 50, "side": 3}}]}})", Road), "rails"},
        {fmt::format(
             R"({{"name": "a", {}, "rails": [{{"from": 10, "to": 50, "things": [{{"kind": "smasher", "at": 20}}]}}]}})",
             Road),
         "gem"},
        {fmt::format(
             R"({{"name": "a", {}, "rails": [{{"from": 10, "to": 50}}], "side_roads": [{{"from": 40, "to": 80, "offset": 5}}]}})",
             Road),
         "side_roads[0]"},
    };
    for (const Case& c : cases) {
        const std::string error = Refusal(c.body);
        // An accepted level gives an empty error, which contains neither the path nor the field,
        // so a missing refusal fails here too.
        EXPECT_THAT(error, testing::HasSubstr(File().string())) << c.body;
        EXPECT_THAT(error, testing::HasSubstr(c.field)) << c.body;
    }
}

/// A straight road of that many points, that many metres apart.
std::string StraightRoad(int points, float spacing) {
    // The length is one spacing less than the count suggests: 200 points 50 m apart make 199 * 50
    // = 9950 m.
    std::vector<std::string> road;
    for (int i = 0; i < points; ++i) road.push_back(fmt::format("[0, 0, {}]", i * spacing));
    return fmt::format(R"("road": [{}])", fmt::join(road, ", "));
}

/// That many gems along the first `metres` of a road.
std::string Gems(int count, float metres) {
    std::vector<std::string> gems;
    // Positions start at 0 and stop one gap short of `metres`: 1000 gems over 9000 m stand 9 m
    // apart, the last at 8991. The multiplication comes first and is done in floating point, so
    // nothing is lost to whole-number division.
    for (int i = 0; i < count; ++i) gems.push_back(fmt::format(R"({{"kind": "gem", "at": {}}})", metres * i / count));
    return fmt::format("[{}]", fmt::join(gems, ", "));
}

// Each case goes over one limit. The road from -9000 to 9000 shows why there are two for distance:
// both points lie within 10000 m of the origin, yet the road is 18000 m long.
TEST_F(LevelFileTest, AnEnormousLevelIsRefusedAtOnceWithItsFieldAndLimit) {
    struct Case {
        std::string body;
        std::string problem;
    };
    const Case cases[] = {
        {fmt::format(R"({{"name": "a", {}}})", StraightRoad(1'000'000, 0.01f)), "road must have at most 200 points"},
        {fmt::format(R"({{"name": "a", {}, "things": {}}})", Road, Gems(100'000, 100)),
         "things holds 100000 entries: at most 1000"},
        {R"({"name": "a", "road": [[0, 0, 0], [0, 0, 3e38]]})", "road point 1 lies more than 10000 metres out"},
        {R"({"name": "a", "road": [[0, 0, -9000], [0, 0, 9000]]})", "road must be at most 10000 metres long"},
        {fmt::format(R"({{"name": "a", {}, "side_roads": [{{"from": 10, "to": 90, "things": {}}}]}})", Road,
                     Gems(1001, 70)),
         "side_roads [0].things holds 1001 entries: at most 1000"},
    };
    for (const Case& c : cases) EXPECT_THAT(Refusal(c.body), testing::HasSubstr(File().string() + ": " + c.problem));
    // At every limit at once it still loads.
    const auto level = content::ReadLevelFile(
        Write(fmt::format(R"({{"name": "a", {}, "things": {}}})", StraightRoad(200, 50), Gems(1000, 9000))));
    // 200 points and 1000 things are the highest counts allowed, and the road's 9950 m stay just
    // under the longest length.
    EXPECT_EQ(level.road.size(), 200u);
    EXPECT_EQ(level.things.size(), 1000u);
}

// Theme and damage are not in the file, so the values expected for them are the reader's defaults.
TEST_F(LevelFileTest, GoodFileReadsWithItsDefaults) {
    const auto level = content::ReadLevelFile(
        Write(fmt::format(R"({{"name": "a", {}, "things": [{{"kind": "enemy", "at": 50, "number": 8}}]}})", Road)));
    EXPECT_EQ(level.theme, "meadow");
    ASSERT_EQ(level.things.size(), 1u);
    EXPECT_EQ(level.things[0].number, 8);
    EXPECT_EQ(level.things[0].damage, 3);
}

TEST_F(LevelFileTest, ListTakesTheFilesOfItsPrefixInOrderOfTheirNumbers) {
    const Path folder = dataFolder.path / "levels";
    const auto write = [&](std::string_view file, std::string_view name) {
        ReplaceFile(folder / file, fmt::format(R"({{"name": "{}", {}}})", name, Road));
    };
    // Written out of order on purpose of the check: the second file comes first, one has another
    // prefix, and the text file holds a valid level, so only its extension can keep it out.
    write("random_02.json", "second");
    write("level_01.json", "designed");
    write("random_01.json", "first");
    write("random_03.txt", "notes");
    std::vector<std::string> names;
    for (const auto& level : content::ReadLevelFiles(folder, "random_")) names.push_back(level.name);
    EXPECT_THAT(names, testing::ElementsAre("first", "second"));
}

TEST_F(LevelFileTest, EveryKindOfThingIsReadAndAPadFarEnoughFromTheEndIsKept) {
    std::string things;
    for (const char* kind :
         {"gem", "enemy", "barrier", "bump", "cylinder", "ground_spike", "ground_spike_triple", "rotator_center",
          "rotator_stick", "side_spike", "smasher", "stabba", "breakable_door", "glass", "breakable_wall"})
        things += fmt::format(R"({{"kind": "{}", "at": 5}},)", kind);
    // The 2 s boost covers about 48 m, so from 40 m it ends near 88, before the road's end at 100.
    // This entry also closes the list, as the ones before it each end in a comma.
    things += R"({"kind": "speed_pad", "at": 40, "seconds": 2})";
    const auto level = content::ReadLevelFile(Write(fmt::format(
        R"({{"name": "a", {}, "things": [{}], "rails": [{{"from": 10, "to": 50, "things": [{{"kind": "gem", "at": 15}}]}}]}})",
        Road, things)));
    // Fifteen kinds and the pad make 16. Index 12 below is the breakable door, so the order of the
    // list above matters.
    EXPECT_EQ(level.things.size(), 16u);
    EXPECT_EQ(content::ObstacleKindNamed(level.things[12].kind), gameplay::ObstacleType::BreakableDoor);
    // Glass is a valid thing in a level but not an obstacle kind, so the lookup gives nothing.
    EXPECT_FALSE(content::ObstacleKindNamed("glass"));
    ASSERT_EQ(level.rails.size(), 1u);
    EXPECT_EQ(level.rails[0].height, 1.5f);
}

TEST_F(LevelFileTest, ShippedLevelsAndTheirThemesLoad) {
    auto levels = content::ReadDesignedLevels();
    ASSERT_GE(levels.size(), 3u);
    // The random levels join after the count, so the minimum of three applies to the designed ones
    // alone, while the loop checks both sorts.
    std::ranges::move(content::ReadRandomLevels(), std::back_inserter(levels));
    for (const auto& level : levels) {
        EXPECT_NO_THROW(content::ReadTheme(level.theme)) << level.name;
        // A run lasts from 15 to 40 seconds at the ball's 16 m/s.
        const float seconds = content::PolylineLength(level.road) / 16;
        EXPECT_GE(seconds, 15) << level.name;
        EXPECT_LE(seconds, 40) << level.name;
    }
}

}  // namespace
}  // namespace test

/*
 * Builds a random-list level under a given remote setting and save, then checks how much its gems,
 * enemies and level cap have grown. The setting and the save are written before GameScene is
 * built, and the level comes from a LevelFile laid out so that the gems in front of each enemy are
 * easy to count. Each parameter set pairs a setting string with the gains expected from it.
 */
#include "gameplay/collectables/collectable_controller.h"
#include "gameplay/enemies/enemy_base.h"
#include "publisher/core/remote_config.h"
#include "support/game_scene.h"
#include "support/run_scene.h"

namespace test {
namespace {

using content::ThingRecord;

struct ScaleCase {
    int ordinal;  ///< Of the random level being played: 1 on the first.
    std::string variables;
    int gemGain;
    int enemyGain;
};

// GoogleTest finds this overload by argument type and prints a failing case with it instead of the
// struct's raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << "ordinal " << c.ordinal << " with \"" << c.variables << "\"";
}

/// Random-list levels grow their gems and their enemies by the gems that lie before them. Remote values are read once
/// a process, so every case runs in a test of its own.
class RandomScaleTest : public EngineTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(RandomScaleTest, GemsAndTheEnemiesBehindThemGrowByTheStep) {
    const ScaleCase c = GetParam();
    publisher::RemoteConfig::GetInstance().Init(
        fmt::format(R"({{"tag":"t","data":{{"keys":["v0_distance_based_random_scale_variables"],"values":["{}"]}}}})",
                    c.variables));
    framework::ActiveSaveData record;
    record.isRandom = true;
    // Level numbers count from 0, so 3 is the first random level: ordinal 7 gives 9 and ordinal 12
    // gives 14.
    record.levelNumber = 3 + c.ordinal - 1;  // Three designed levels come first.
    framework::LocalDiskSaveManager().Save(record);
    GameScene::Build({.designedCount = 3, .randomCount = 5});
    Step();

    const auto gem = [](float at) { return ThingRecord{.kind = "gem", .at = at, .amount = 1}; };
    const auto enemy = [](float at) { return ThingRecord{.kind = "enemy", .at = at, .number = 4, .crawls = false}; };
    // The enemy at 10 has no gem before it. Those at 60 and 200 have three, since the gem at 60
    // itself counts and the one on the side road does not.
    content::LevelFile file{.name = "random",
                            .minPlayerLevel = 1,
                            .maxPlayerLevel = 50,
                            .road = StraightRoad(300),
                            .things = {enemy(10), gem(20), gem(40), gem(60), enemy(60), enemy(200)},
                            .sideRoads = {{.from = 100, .to = 160, .things = {gem(20)}}}};
    auto& level = dynamic_cast<gameplay::Level&>(Instantiate(content::BuildLevelTemplate(file, {})));
    Step();

    ASSERT_EQ(level.MainRoadCollectables().size(), 3u);
    for (const auto* collectable : level.MainRoadCollectables()) EXPECT_EQ(collectable->Amount(), 1 + c.gemGain);
    ASSERT_EQ(level.SideRoadCollectables().size(), 1u);
    EXPECT_EQ(level.SideRoadCollectables()[0]->Amount(), 1 + c.gemGain);
    std::vector<int> numbers;
    for (const auto* one : level.Enemies()) numbers.push_back(one->NumberLevel());
    EXPECT_THAT(numbers, testing::ElementsAre(4, 4 + 3 * c.enemyGain, 4 + 3 * c.enemyGain));
    // The cap grows by the three main-road gems plus three gains for each of the two later
    // enemies: with gains 4 and 3 it is 50 + 12 + 18 = 80.
    EXPECT_FLOAT_EQ(level.MaxPlayerLevel(), 50.0f + 3 * c.gemGain + 6 * c.enemyGain);
    EXPECT_EQ(level.Enemies()[1]->numberLevelTextHolder->text, fmt::format("L.{}", 4 + 3 * c.enemyGain));
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomScaleTest,
                         testing::Values(ScaleCase{7, "1,100,5", 2, 2}, ScaleCase{7, "1,100,5,5,1,1.25", 2, 2},
                                         ScaleCase{12, "1,100,5,5,1,1.25", 4, 3}, ScaleCase{7, "1,100,0", 0, 0},
                                         ScaleCase{7, "0,100,5,1", 1, 1}, ScaleCase{7, "1,3,5", 1, 1}));

}  // namespace
}  // namespace test

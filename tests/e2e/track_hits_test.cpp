#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_manager.h"
#include "framework/registry/singleton.h"
#include "framework/state/game_state.h"
#include "gameplay/collectables/collectable_controller.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/obstacles/obstacle_base.h"
#include "gameplay/player/player_manager.h"
#include "playtest/level_run.h"
#include "support/driver_test.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace test {
namespace {

using playtest::LevelRun;
using playtest::Outcome;
using playtest::Steering;

/// What the things of the running level can do to the ball's number, as the level holds them once the economy has
/// scaled them: gathered each frame, since things off the road start only when they are reached.
struct LevelPayouts {
    std::set<int> gems;     ///< Gem amounts, on every road and track.
    std::set<int> enemies;  ///< Enemy numbers.
    std::set<int> costs;    ///< What an enemy bigger than the ball or an obstacle costs.

    void Gather() {
        using engine::Include;
        for (const auto* gem : engine::FindAllInScene<gameplay::CollectableController>(Include::Inactive))
            gems.insert(gem->Amount());
        for (const auto* enemy : engine::FindAllInScene<gameplay::EnemyBase>(Include::Inactive)) {
            enemies.insert(std::max(enemy->NumberLevel(), 1));
            costs.insert(enemy->damageAmount);
        }
        for (const auto* obstacle : engine::FindAllInScene<gameplay::ObstacleBase>(Include::Inactive))
            costs.insert(obstacle->DamageAmount());
    }

    /// Whether the ball can go from `from` to `to` by one thing of the level.
    bool Explains(int from, int to) const {
        if (to > from) {
            const int gain = to - from;
            // An enemy is eaten whole when the ball is at least its number.
            return gems.contains(gain) || (enemies.contains(gain) && gain <= from);
        }
        // Below 5 every hit takes one; from 5 up a hit never takes the last point.
        if (from < 5) return to == from - 1;
        return std::ranges::any_of(costs, [&](int cost) { return to == std::max(from - cost, 1); });
    }
};

struct HitsCase {
    const char* name;
    LevelRun run;
    bool mayFail;
};

/// Each change of the ball's number in a whole run, read frame by frame from the running game, against the level's
/// things and the rules of a hit; and a death while running, which must stop the ball and keep the run's state.
class TrackHitsTest : public testing::TestWithParam<HitsCase> {
protected:
    TemporaryFolder folder;
};

TEST_P(TrackHitsTest, EveryChangeOfTheNumberIsOneThingOfTheLevel) {
    HitsCase hits = GetParam();
    LevelPayouts payouts;
    // Every change as the ball stores it, since a big ball can take a row of gems in one frame.
    const gameplay::PlayerManager* watched = nullptr;
    engine::Connection changes;
    int before = 0;
    int rises = 0;
    int falls = 0;
    int deadFrames = 0;
    Json deadAt;  ///< Where the ball died.
    const auto watch = [&] {
        const gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance();
        if (!ball || ball == watched) return;
        watched = ball;
        before = ball->NumberLevel();
        changes = gameplay::PlayerManager::Instance()->OnNumberLevelChanged.Subscribe(
            engine::Lifetime::Process(), [&](int number) {
                payouts.Gather();
                const auto* state = framework::GameStateHandler::Instance();
                if (state && state->CurrentState() == framework::GameState::InGame && number != before) {
                    EXPECT_TRUE(payouts.Explains(before, number))
                        << "from " << before << " to " << number << " at " << watched->Percent();
                    (number > before ? rises : falls) += 1;
                }
                before = number;
            });
    };
    hits.run.onFrame = [&](const Json& state) {
        watch();
        payouts.Gather();
        if (!state["ball"].is_object() || !state["ball"]["dead"].get<bool>()) return;
        ++deadFrames;
        const Json& ball = state["ball"];
        EXPECT_EQ(ball["number"], 0) << "a ball dies at 0";
        EXPECT_EQ(state["game_state"], "InGame") << "a death leaves the state as it is";
        // A crash's recovery may still be raising the speed it would roll at, but the ball stays where it died.
        if (deadAt.is_null()) deadAt = {ball["percent"], ball["x"]};
        EXPECT_EQ(Json({ball["percent"], ball["x"]}), deadAt) << "a dead ball stops";
    };
    const playtest::LevelResult result = playtest::PlayLevel(hits.run, folder.path / "data");
    changes.Disconnect();
    EXPECT_EQ(result.errors, 0);
    EXPECT_GT(rises + falls, 0);
    if (hits.run.steering == Steering::Middle) EXPECT_GT(falls, 0) << "the middle of the road holds something";
    if (result.outcome == Outcome::Failed) {
        EXPECT_TRUE(hits.mayFail) << "the autopilot wins these";
        EXPECT_GT(deadFrames, 0) << "a failed run ends on a dead ball";
    } else {
        EXPECT_EQ(result.outcome, Outcome::Won) << playtest::OutcomeName(result.outcome);
        EXPECT_GT(rises, 0) << "a won run ate something on the way";
        EXPECT_EQ(deadFrames, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, TrackHitsTest,
    testing::Values(
        // Gems and crawling enemies; barriers, pillars and a side road; bumps and pads; spikes and glass.
        HitsCase{"FirstLevel", {.level = 1}, false}, HitsCase{"BarriersAndADetour", {.level = 4}, false},
        HitsCase{"BumpsAndPads", {.level = 6}, false},
        HitsCase{"SpikesInTheMiddle", {.level = 7, .steering = Steering::Middle}, true},
        HitsCase{"BladesThatStrikeOnce", {.level = 14, .steering = Steering::Middle}, true},
        HitsCase{"DoorsThatPayToPass", {.level = 15, .steering = Steering::Middle}, true},
        HitsCase{"OneOfEverything", {.level = 30}, false},
        HitsCase{"RandomListMix", {.level = 3, .fromRandomList = true, .steering = Steering::Random, .seed = 2}, true}),
    [](const auto& info) { return std::string(info.param.name); });

/// A moment of a run that the road's features must bring about.
struct FeatureCase {
    const char* name;
    LevelRun run;
    std::function<bool(const Json& ball)> seen;
    bool mayFail = false;
};

class RoadFeatureTest : public testing::TestWithParam<FeatureCase> {
protected:
    TemporaryFolder folder;
};

bool SpeedIs(const Json& ball, double speed) {
    return std::abs(ball["speed"].get<double>() - speed) < 1e-3;
}

/// Holds once `first` has held and then `second` does.
std::function<bool(const Json&)> Then(std::function<bool(const Json&)> first, std::function<bool(const Json&)> second) {
    auto firstHeld = std::make_shared<bool>(false);
    return [=](const Json& ball) {
        if (*firstHeld) return second(ball);
        *firstHeld = first(ball);
        return false;
    };
}

bool OnMainRoadAt(const Json& ball, double speed) {
    return !ball["on_side_road"].get<bool>() && !ball["on_rails"].get<bool>() && SpeedIs(ball, speed);
}

TEST_P(RoadFeatureTest, TheRunGoesThroughIt) {
    FeatureCase feature = GetParam();
    bool seen = false;
    std::set<double> speeds;
    feature.run.onFrame = [&](const Json& state) {
        if (state["game_state"] != "InGame" || !state["ball"].is_object()) return;
        speeds.insert(std::round(state["ball"]["speed"].get<double>() * 100) / 100);
        seen = seen || feature.seen(state["ball"]);
    };
    const playtest::LevelResult result = playtest::PlayLevel(feature.run, folder.path / "data");
    if (!feature.mayFail || result.outcome != Outcome::Failed)
        EXPECT_EQ(result.outcome, Outcome::Won) << playtest::OutcomeName(result.outcome);
    EXPECT_TRUE(seen) << "speeds seen: " << testing::PrintToString(speeds);
    EXPECT_EQ(result.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RoadFeatureTest,
    testing::Values(
        // A pad speeds the ball up by half, and when its time is up the ball runs at its run speed again.
        FeatureCase{"APadSpeedsUpByHalfForAWhile",
                    {.level = 6},
                    Then([](const Json& ball) { return OnMainRoadAt(ball, 24); },
                         [](const Json& ball) { return OnMainRoadAt(ball, 16); })},
        // A crash throws the ball back at up to the impulse's 25, then it recovers to its run speed.
        FeatureCase{"ACrashRecovers",
                    {.level = 16, .steering = Steering::Random, .seed = 5},
                    Then([](const Json& ball) { return ball["speed"].get<double>() > 24.5; },
                         [](const Json& ball) { return OnMainRoadAt(ball, 16); }),
                    true},
        // A side road is run faster than the main road.
        FeatureCase{"ASideRoadIsFaster",
                    {.level = 4},
                    [](const Json& ball) { return ball["on_side_road"].get<bool>() && SpeedIs(ball, 24); }},
        FeatureCase{"ARaisedTrackIsRidden",
                    {.level = 10},
                    [](const Json& ball) { return ball["on_rails"].get<bool>() && ball["y"].get<double>() > 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

using DeathTest = DriverTest;

TEST_F(DeathTest, ABallOutOfNumbersFailsTheLevelAndTheRestartPlaysItAgainFromItsStart) {
    SavePlayer(7, 40, 6);
    auto driver = StartToFirstTouch();
    const Json start = driver->State();
    Run(*driver, "down 270 700");
    Run(*driver, "up");
    const Json dead = StepUntil(*driver, [](const Json& s) { return s["ball"]["dead"].get<bool>(); }, 60 * 60);
    ASSERT_TRUE(dead["ball"]["dead"].get<bool>()) << "spikes stand in the middle of the road: " << DumpJson(dead);
    EXPECT_EQ(dead["game_state"], "InGame");
    EXPECT_THAT(dead["texts"], testing::IsSupersetOf({"OOPS!", "Your ball ran out of numbers", "TRY AGAIN"}));
    EXPECT_TRUE(HasButton(dead, "restart"));
    EXPECT_FALSE(HasButton(dead, "settings")) << "the fail panel covers the run's buttons";
    EXPECT_EQ(dead["coins"], 40) << "a failed run pays nothing";

    Run(*driver, "tap restart");
    const Json again = StepToFirstTouch(*driver);
    EXPECT_EQ(again["game_state"], "Init");
    EXPECT_EQ(again["level"], start["level"]) << "the same level again";
    EXPECT_EQ(again["ball"]["number"], start["ball"]["number"]);
    EXPECT_EQ(again["ball"]["percent"], start["ball"]["percent"]);
    EXPECT_FALSE(again["ball"]["dead"].get<bool>());
    EXPECT_THAT(again["texts"], testing::Not(testing::Contains("OOPS!")));
    EXPECT_EQ(again["errors"], 0);
    Run(*driver, "quit");
}

/// With this many shields bought at the level end before.
class ShieldTest : public DriverTest, public testing::WithParamInterface<int> {};

TEST_P(ShieldTest, ShieldsCarriedIntoTheBonusStageTakeTheWallsCostsOneEachAndTheBubbleShowsOnlyWhileOneIsLeft) {
    // A level whose end offers the shield, on the first level's road, which the autopilot wins.
    SavePlayer(4, 20000);
    auto driver = StartToFirstTouch();
    Run(*driver, "auto on");
    const Json offered = StepUntil(*driver, [](const Json& s) { return HasButton(s, "upgrade_shield"); }, 60 * 90);
    Run(*driver, "auto off");
    ASSERT_TRUE(HasButton(offered, "upgrade_shield")) << DumpJson(offered);
    Run(*driver, "step 30");
    for (int i = 0; i < GetParam(); ++i) {
        Run(*driver, "tap upgrade_shield");
        Run(*driver, "step 30");
    }
    Run(*driver, "tap popup_close");
    StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 10);
    Run(*driver, "tap skip");
    StepUntil(*driver, [](const Json& s) { return s["level"] == 5 && s["game_state"] == "Init"; }, 60 * 15);
    StepToFirstTouch(*driver);
    auto* ball = gameplay::PlayerManager::Instance();
    ASSERT_TRUE(ball);
    const int bought = ball->ShieldCount();
    ASSERT_EQ(bought, GetParam()) << "the shields bought are the next run's";
    Run(*driver, "auto on");
    const Json entered = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Bonus"; }, 60 * 60);
    ASSERT_EQ(entered["game_state"], "Bonus") << DumpJson(entered);
    ASSERT_TRUE(ball->playerShieldField);

    // Each wall passed under a shield takes the shield and leaves the number.
    int number = ball->NumberLevel();
    int shields = bought;
    std::vector<std::pair<int, int>> seen;  // shields and number after each change
    bool bubbleShown = false;
    for (int frame = 0; frame < 60 * 30 && driver->State()["game_state"] == "Bonus"; ++frame) {
        const bool bubble = ball->playerShieldField->IsActiveSelf();
        bubbleShown = bubbleShown || bubble;
        if (bubble) EXPECT_GT(ball->ShieldCount(), 0) << "no bubble without a shield";
        Run(*driver, "step 1");
        if (ball->ShieldCount() == shields && ball->NumberLevel() == number) continue;
        seen.emplace_back(ball->ShieldCount(), ball->NumberLevel());
        if (ball->ShieldCount() < shields) {
            EXPECT_EQ(ball->ShieldCount(), shields - 1) << "one shield a wall";
            EXPECT_EQ(ball->NumberLevel(), number) << "a shield takes the wall's whole cost";
        }
        shields = ball->ShieldCount();
        number = ball->NumberLevel();
    }
    EXPECT_EQ(shields, 0) << testing::PrintToString(seen);
    // The first wall after the power walls takes a shield before the bubble shows, so one shield is never seen.
    EXPECT_EQ(bubbleShown, bought > 1) << "a bubble shows the shields the ball still carries";
    EXPECT_FALSE(ball->playerShieldField->IsActiveSelf());
    EXPECT_EQ(driver->State()["errors"], 0);
    Run(*driver, "quit");
}

INSTANTIATE_TEST_SUITE_P(Bought, ShieldTest, testing::Values(1, 2));

/// The effects a run must be heard to play, by the clip names the track's things play on the effect source.
struct SoundCase {
    const char* name;
    LevelRun run;
    std::set<std::string> heard;
};

class TrackSoundTest : public testing::TestWithParam<SoundCase> {
protected:
    TemporaryFolder folder;
};

TEST_P(TrackSoundTest, EachThingIsHeardAsTheBallMeetsIt) {
    SoundCase sounds = GetParam();
    const std::vector<std::string> clips = {"SFX_Collect",       "SFX_Crash",  "SFX_Speed_Boost",
                                            "SFX_Obstacle_Bump", "glassBreak", "SFX_Bonus_Wall"};
    std::set<std::string> heard;
    int silentGains = 0;
    Json last;
    sounds.run.onFrame = [&](const Json& state) {
        const auto* audio = framework::Singleton::Get<framework::AudioManager>();
        if (!audio || !audio->sfxAudioSource || !state["ball"].is_object()) return;
        for (const std::string& clip : clips)
            if (audio->sfxAudioSource->IsPlaying(clip)) heard.insert(clip);
        // A rise on the road is a gem or an eaten enemy: one sounds the pickup, the other the crash.
        if (last.is_object() && state["game_state"] == "InGame" &&
            state["ball"]["number"].get<int>() > last["ball"]["number"].get<int>() &&
            !audio->sfxAudioSource->IsPlaying("SFX_Collect") && !audio->sfxAudioSource->IsPlaying("SFX_Crash"))
            ++silentGains;
        last = state;
    };
    const playtest::LevelResult result = playtest::PlayLevel(sounds.run, folder.path / "data");
    EXPECT_EQ(result.errors, 0);
    EXPECT_THAT(heard, testing::IsSupersetOf(sounds.heard));
    EXPECT_EQ(silentGains, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, TrackSoundTest,
    testing::Values(
        SoundCase{"GemsPadsAndTheBonusWalls", {.level = 6}, {"SFX_Collect", "SFX_Speed_Boost", "SFX_Bonus_Wall"}},
        SoundCase{"GlassOnTheWay", {.level = 7}, {"SFX_Collect", "glassBreak"}},
        SoundCase{"CrashesInTheMiddle", {.level = 7, .steering = Steering::Middle}, {"SFX_Crash"}},
        SoundCase{"BumpsInTheMiddle", {.level = 6, .steering = Steering::Middle}, {"SFX_Obstacle_Bump"}}),
    [](const auto& info) { return std::string(info.param.name); });

/// The game beside this one on a first level of the test's own, in a process of its own: the program is copied into
/// the folder with the shipped assets beside it, all but that level.
class OwnLevelTest : public DriverTest {
protected:
    Path ProgramWithFirstLevel(const Json& level) const {
        namespace fs = std::filesystem;
        const Path shipped = Program().parent_path().parent_path() / "share/tallyball";
        const Path root = folder.path / "game";
        const Path assets = root / "share/tallyball";
        fs::create_directories(root / "bin");
        fs::create_directories(assets / "levels");
        fs::copy_file(Program(), root / "bin/playtest");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "levels") fs::create_symlink(entry.path(), assets / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "levels"))
            if (entry.path().filename() != "level_01.json")
                fs::create_symlink(entry.path(), assets / "levels" / entry.path().filename());
        ReplaceFile(assets / "levels/level_01.json", DumpJson(level));
        return root / "bin/playtest";
    }
};

TEST_F(OwnLevelTest, ASecondPadDuringABoostAddsATwentiethAndOnlyTheLastBoostToEndGivesBackTheRunSpeed) {
    // Two pads in the middle of a straight road, the second a second's ride after the first at its boosted 24 m/s.
    const Json level = ParseJson(R"({"name": "Two Pads", "theme": "meadow", "start_number": 5, "width": 8,
        "road": [[0, 0, 0], [0, 0, 250], [0, 0, 500]],
        "things": [{"kind": "speed_pad", "at": 40, "side": 0}, {"kind": "speed_pad", "at": 64, "side": 0},
                   {"kind": "gem", "at": 300, "side": 0, "amount": 5}]})");
    const Path program = ProgramWithFirstLevel(level);
    std::string script = fmt::format("{}\ndown 270 700\nup\n", ToFirstTouch);
    for (int frame = 0; frame < 60 * 8; ++frame) script += "step 1\nstate\n";
    script += "quit\n";
    std::vector<double> speeds;  // each new speed on the road, in order
    std::vector<double> times;   // and when it came
    for (const std::string_view line : engine::Split(RunPlaytest(folder.path / "data", script, 1, program), '\n')) {
        if (line.empty()) continue;
        const Json answer = ParseJson(line);
        ASSERT_TRUE(answer["ok"].get<bool>()) << line;
        if (!answer.contains("ball") || answer["game_state"] != "InGame") continue;
        EXPECT_EQ(answer["errors"], 0);
        const double speed = std::round(answer["ball"]["speed"].get<double>() * 1000) / 1000;
        if (!speeds.empty() && speeds.back() == speed) continue;
        speeds.push_back(speed);
        times.push_back(answer["time"].get<double>());
    }
    ASSERT_EQ(speeds, (std::vector<double>{16, 24, 25.2, 16})) << "16 × 1.5, then × 1.05, kept to the last boost's end";
    EXPECT_NEAR(times[2] - times[1], 1, 0.1) << "the second pad a second after the first";
    EXPECT_NEAR(times[3] - times[2], 2, 0.05) << "the run speed comes back when the second boost ends, not the first";
}

}  // namespace
}  // namespace test

/*
 * Checks the chronometer that drives timed popups and the helper that prints seconds as a timer. A
 * chronometer runs on a host object as the world is stepped, raising a change event on its ticks
 * and one end event at its target.
 */
#include "metagame/popups/chronometer.h"
#include "support/engine_test.h"

namespace test {
namespace {

using metagame::Chronometer;
using metagame::TimeHelper;

using ChronometerTest = EngineTest;

TEST_F(ChronometerTest, TicksUpToItsTargetThenEnds) {
    GameObject& host = GameObject::Create("host");
    // Created apart from Run so that both handlers are attached before the first tick.
    auto chronometer = std::make_shared<Chronometer>(3.0f, Chronometer::DefaultTickRate);
    std::vector<float> times;
    int ends = 0;
    chronometer->OnChangeTime.Subscribe(this, [&](Chronometer&, float time) { times.push_back(time); });
    chronometer->OnTickingEnd.Subscribe(this, [&](Chronometer&) { ++ends; });
    Chronometer::Run(&host, chronometer);
    StepSeconds(2.95);
    EXPECT_EQ(ends, 0);
    StepSeconds(0.3);
    EXPECT_EQ(ends, 1);
    // The bounds sit around 30 ticks in 3 seconds, about one every tenth of a second, with two
    // either way for frame rounding.
    ASSERT_GE(times.size(), 28u);
    EXPECT_LE(times.size(), 32u);
    EXPECT_TRUE(std::ranges::is_sorted(times));
    EXPECT_EQ(times.back(), 3.0f);
}

TEST_F(ChronometerTest, PausedTimeDoesNotCountAndNoTargetEndsAtOnce) {
    GameObject& host = GameObject::Create("host");
    const auto paused = Chronometer::Start(&host, 3);
    bool ended = false;
    paused->OnTickingEnd.Subscribe(this, [&](Chronometer&) { ended = true; });
    StepSeconds(1);
    paused->Pause(true);
    const float atPause = paused->CurrentTime();
    StepSeconds(2);
    EXPECT_EQ(paused->CurrentTime(), atPause);
    paused->Pause(false);
    // One second ran before the pause, so this makes 2.8 of 3 and the next 0.4 passes the target.
    // Had the paused 2 seconds counted, it would have ended already.
    StepSeconds(1.8);
    EXPECT_FALSE(ended);
    StepSeconds(0.4);
    EXPECT_TRUE(ended);

    const auto empty = std::make_shared<Chronometer>(0.0f, Chronometer::DefaultTickRate);
    int changes = 0, ends = 0;
    empty->OnChangeTime.Subscribe(this, [&](Chronometer&, float) { ++changes; });
    empty->OnTickingEnd.Subscribe(this, [&](Chronometer&) { ++ends; });
    // A target of zero ends inside Run without a tick, and its mapped time is the upper bound, not
    // a division by zero.
    Chronometer::Run(&host, empty);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(empty->GetMappedTime(0, 1), 1);
}

TEST(TimeHelperTest, TimerStringsHaveMinutesAndTwoDigitSeconds) {
    const std::pair<int, std::string_view> cases[] = {{75, "1:15"}, {5, "0:05"}, {600, "10:00"}, {59, "0:59"},
                                                      {60, "1:00"}, {9, "0:09"}, {0, "0:00"},    {-4, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeHelper::ConvertSecondsToTimerString(seconds), text);
}

}  // namespace
}  // namespace test

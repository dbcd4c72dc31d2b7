#include "support/driver_test.h"

namespace test {
namespace {

/// A screen opened from the run's bar before the first touch, and what it shows of the run while open.
struct RunBarScreen {
    std::string open;
    std::string close;
    std::string gameState;     ///< While it is open.
    bool keepsSettingsButton;  ///< The run bar's settings button still pressable behind it.
};

void PrintTo(const RunBarScreen& screen, std::ostream* out) {
    *out << screen.open;
}

class RunBarScreenTest : public DriverTest, public testing::WithParamInterface<RunBarScreen> {};

TEST_P(RunBarScreenTest, HoldsTheRunWhileOpenAndGivesItBackOnClosing) {
    const RunBarScreen& screen = GetParam();
    SavePlayer(4, 300, 3);
    auto driver = StartToFirstTouch();
    Run(*driver, "step 30");
    Run(*driver, fmt::format("tap {}", screen.open));
    Json state = StepUntil(*driver, [&](const Json& s) { return HasButton(s, screen.close); }, 60);
    EXPECT_EQ(state["game_state"], screen.gameState);
    EXPECT_EQ(HasButton(state, "settings"), screen.keepsSettingsButton);
    EXPECT_FALSE(HasButton(state, "upgrade_level")) << "the start upgrades wait behind it";

    // A finger on the open screen, away from its buttons, starts no run.
    Run(*driver, "down 270 900");
    Run(*driver, "move 320 900");
    Run(*driver, "up");
    Run(*driver, "step 10");
    EXPECT_EQ(driver->State()["game_state"], screen.gameState);

    Run(*driver, fmt::format("tap {}", screen.close));
    state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "upgrade_level"); }, 60);
    EXPECT_EQ(state["game_state"], "Init") << "the state before it comes back";
    EXPECT_TRUE(HasButton(state, "settings"));
    Run(*driver, "down 270 700");
    Run(*driver, "move 300 700");
    Run(*driver, "up");
    state = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "InGame"; }, 30);
    EXPECT_EQ(state["game_state"], "InGame") << "the first touch after it starts the run";
    EXPECT_EQ(state["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(StoreAndSettings, RunBarScreenTest,
                         testing::Values(RunBarScreen{"store_open", "store_close", "Store", false},
                                         RunBarScreen{"settings", "settings_exit", "Paused", false}),
                         [](const auto& info) { return info.param.open; });

}  // namespace
}  // namespace test

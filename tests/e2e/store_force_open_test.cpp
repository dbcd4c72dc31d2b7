#include "support/driver_test.h"

namespace test {
namespace {

/// The store that a remote list of level numbers opens by itself, once for each of them in an installation. One case to
/// a process, as ctest runs them, since the remote values are process-wide.
struct ForceOpenCase {
    const char* name;
    const char* levels;  ///< The remote list.
    int level;           ///< The player's, as shown.
    bool opens;
};

class StoreForceOpenTest : public DriverTest, public testing::WithParamInterface<ForceOpenCase> {
protected:
    /// Starts the game on the saved level and steps until the road waits or the store covers it.
    Json StartAndSettle(std::unique_ptr<playtest::Driver>& driver) const {
        driver = Start();
        return StepUntil(
            *driver,
            [](const Json& s) {
                return s["game_state"] == "Store" || (s["game_state"] == "Init" && !s["loading"].get<bool>());
            },
            60 * 15);
    }
};

TEST_P(StoreForceOpenTest, TheStoreOpensByItselfOnlyOnAListedLevelAndOnlyTheFirstTime) {
    const ForceOpenCase& open = GetParam();
    remoteValues = {{"v1_store_force_open_level_Keys", open.levels}};
    SavePlayer(open.level, 0, open.level - 1);
    std::unique_ptr<playtest::Driver> driver;
    Json state = StartAndSettle(driver);
    Run(*driver, "step 30");
    state = driver->State();
    EXPECT_EQ(state["game_state"], open.opens ? "Store" : "Init") << DumpJson(state);
    EXPECT_EQ(HasButton(state, "store_close"), open.opens);
    EXPECT_EQ(SavedFile(RecordFile())["remoteStoreForceLevels"], open.opens ? fmt::format("{},", open.level) : "");
    if (open.opens) {
        Run(*driver, "tap store_close");
        Run(*driver, "step 30");
        EXPECT_EQ(driver->State()["game_state"], "Init") << "closed, the store gives the road back";
    }
    Run(*driver, "quit");
    driver.reset();

    state = StartAndSettle(driver);
    Run(*driver, "step 30");
    EXPECT_EQ(driver->State()["game_state"], "Init") << "never a second time";
    EXPECT_EQ(driver->State()["errors"], 0);
    Run(*driver, "quit");
}

INSTANTIATE_TEST_SUITE_P(RemoteLists, StoreForceOpenTest,
                         testing::Values(ForceOpenCase{"ListedLevel", "2,5", 2, true},
                                         ForceOpenCase{"LaterListedLevel", "2,5", 5, true},
                                         ForceOpenCase{"UnlistedLevel", "2,5", 3, false},
                                         ForceOpenCase{"PaddedEntryIsNoMatch", " 2,05", 2, false},
                                         ForceOpenCase{"EmptyList", "", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test

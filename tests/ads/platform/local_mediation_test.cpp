/*
 * Pins down the callback order and timing of the local mediation, on which the other ad tests
 * rely. The fixture listens to three formats and stores each callback's name with its frame. The
 * tests load, show and close ads, step frames in between, and compare the collected names. Calls
 * answer through callbacks on later frames, so a test has to step before it looks.
 */
#include "platform/local/local_mediation.h"

#include "support/engine_test.h"

namespace test {
namespace {

using platform::AdFormat;
using platform::AdInfo;
using platform::LocalAdScript;
using platform::LocalMediation;

/// Every callback of one format as "name@frame", oldest first.
class LocalMediationTest : public EngineTest {
protected:
    LocalMediationTest() {
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
            platform::AdListener listener;
            // Makes a callback that ignores the unit and the ad info and records just its name;
            // the failure callbacks take other arguments and so are written out.
            const auto note = [this](std::string name) {
                return [this, name](const std::string&, const AdInfo&) { Note(name); };
            };
            listener.loaded = note("loaded");
            listener.loadFailed = [this](const std::string&, const platform::AdError&) { Note("loadFailed"); };
            listener.displayed = note("displayed");
            listener.displayFailed = [this](const std::string&, const platform::AdError&, const AdInfo&) {
                Note("displayFailed");
            };
            listener.revenuePaid = note("revenue");
            listener.rewardReceived = note("reward");
            listener.hidden = note("hidden");
            mediation.SetListener(format, listener);
        }
    }

    void Note(const std::string& name) { calls.push_back({name, Time::Frame()}); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(calls.size());
        for (const auto& call : calls) names.push_back(call.first);
        return names;
    }

    // Gives the frame of the first callback with that name, or -1 if there was none. Compare
    // frames only after Names() has shown that both are there, as -1 would pass as "earlier".
    std::int64_t FrameOf(const std::string& name) const {
        for (const auto& call : calls)
            if (call.first == name) return call.second;
        return -1;
    }

    // Must come first in a test: the size check expects "loaded" to be the single callback so far.
    // A failed ASSERT leaves just this helper, and the test that called it goes on.
    void LoadAndShow(AdFormat format, const std::string& unit) {
        mediation.Load(format, unit);
        Step();
        ASSERT_TRUE(mediation.IsReady(format, unit));
        mediation.Show(format, unit, "test");
        EXPECT_TRUE(calls.size() == 1) << "nothing is called back inside a call";
        // One step brings "displayed" or "displayFailed"; the second brings the revenue of an ad
        // that did appear.
        Step(2);
    }

    LocalMediation& mediation = platform::LocalAds();
    std::vector<std::pair<std::string, std::int64_t>> calls;
};

TEST_F(LocalMediationTest, LoadsLaterAndAShowUsesUpReadiness) {
    mediation.Load(AdFormat::Interstitial, "unit-a");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(mediation.IsReady(AdFormat::Interstitial, "unit-a"));
    Step();
    EXPECT_EQ(Names(), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(mediation.IsReady(AdFormat::Interstitial, "unit-a"));
    // Readiness belongs to the pair of format and unit: the same id is not ready as a rewarded ad.
    EXPECT_FALSE(mediation.IsReady(AdFormat::Rewarded, "unit-a"));

    mediation.Show(AdFormat::Interstitial, "unit-a", "test");
    EXPECT_FALSE(mediation.IsReady(AdFormat::Interstitial, "unit-a"));
    EXPECT_EQ(mediation.ShowingFullScreen(), "interstitial");
    // The first show has used up the loaded ad and is still open, so this one has to fail without
    // disturbing it.
    mediation.Show(AdFormat::Interstitial, "unit-a", "again");
    Step(3);
    // "displayFailed" belongs to the second show and falls between the first ad's display and its
    // revenue, which comes a frame later.
    EXPECT_EQ(Names(), (std::vector<std::string>{"loaded", "displayed", "displayFailed", "revenue"}));

    EXPECT_TRUE(mediation.Close());
    // The first Close() already counts, although "hidden" is reported in a later frame; a second
    // one finds nothing to close.
    EXPECT_FALSE(mediation.Close());
    Step(3);
    EXPECT_EQ(calls.back().first, "hidden");
    EXPECT_EQ(mediation.ShowingFullScreen(), "");
}

TEST_F(LocalMediationTest, UnusableOrUnfilledUnitsFailToLoad) {
    mediation.Script("dry", LocalAdScript{.fill = false});
    // The first two ids fail without a script, while "dry" fails only through its script, as the
    // load after the script's removal shows.
    for (const std::string unit : {"", "[TEMP_VORNETH_PostbidRewardedAndroidAdunitA]", "dry"}) {
        calls.clear();
        mediation.Load(AdFormat::Rewarded, unit);
        Step();
        EXPECT_EQ(Names(), std::vector<std::string>{"loadFailed"}) << unit;
        EXPECT_FALSE(mediation.IsReady(AdFormat::Rewarded, unit)) << unit;
    }
    mediation.Script("dry", std::nullopt);
    mediation.Load(AdFormat::Rewarded, "dry");
    Step();
    EXPECT_TRUE(mediation.IsReady(AdFormat::Rewarded, "dry"));
}

TEST_F(LocalMediationTest, AnUndisplayableAdFailsToDisplay) {
    // The unit still fills, so the failure comes at the show and not at the load.
    mediation.Script("blank", LocalAdScript{.display = false});
    LoadAndShow(AdFormat::Rewarded, "blank");
    EXPECT_EQ(Names(), (std::vector<std::string>{"loaded", "displayFailed"}));
    EXPECT_EQ(mediation.ShowingFullScreen(), "");
}

TEST_F(LocalMediationTest, RewardedClosesWithItsRewardOnlyAfterTheCountdown) {
    LoadAndShow(AdFormat::Rewarded, "unit-r");
    EXPECT_EQ(mediation.ShowingFullScreen(), "rewarded");
    EXPECT_GT(mediation.CountdownLeft(), 2.5);
    // An early Close() is refused and leaves the ad open.
    EXPECT_FALSE(mediation.Close());
    StepSeconds(LocalMediation::RewardedCountdown);
    EXPECT_EQ(mediation.CountdownLeft(), 0);
    // Once the countdown has ended a skip is refused too, which leaves Close() with its reward as
    // the way out.
    EXPECT_FALSE(mediation.Skip());
    EXPECT_TRUE(mediation.Close());
    Step(3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"loaded", "displayed", "revenue", "reward", "hidden"}));
    EXPECT_LT(FrameOf("displayed"), FrameOf("revenue"));
    EXPECT_LT(FrameOf("reward"), FrameOf("hidden"));
}

TEST_F(LocalMediationTest, ASkipEndsTheRewardedAdWithoutReward) {
    mediation.Load(AdFormat::Rewarded, "unit-r");
    Step();
    mediation.Show(AdFormat::Rewarded, "unit-r", "test");
    Step();
    ASSERT_EQ(Names(), (std::vector<std::string>{"loaded", "displayed"}));
    // Left in the frame it appeared: revenue still comes a frame before hidden.
    EXPECT_TRUE(mediation.Skip());
    // Four steps leave time for a late reward, which the exact list below would reveal.
    Step(4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"loaded", "displayed", "revenue", "hidden"}));
    EXPECT_LT(FrameOf("revenue"), FrameOf("hidden"));
}

TEST_F(LocalMediationTest, TheBannerPaysOnceShownAndReportsItsHeight) {
    mediation.Load(AdFormat::Banner, "unit-b");
    Step();
    // Loading alone takes up no space; the height appears with ShowBanner().
    EXPECT_EQ(mediation.BannerHeight(), 0);
    mediation.ShowBanner("unit-b");
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"loaded", "revenue"}));
    EXPECT_GT(mediation.BannerHeight(), 0);
    mediation.HideBanner("unit-b");
    // Hiding takes effect inside the call, with no step in between.
    EXPECT_EQ(mediation.BannerHeight(), 0);
}

}  // namespace
}  // namespace test

/*
 * Drives the consent manager over the local consent platform, with a real banner that is tapped on
 * screen. InitializeCmp decides whether a banner is due and reports it through one callback;
 * further callbacks tell of the attribution consent and of the game's load, and the fixture
 * gathers them all in outcome. An answer is kept outside the manager, as a stored answer and a
 * consent string, so tests that need several undecided starts destroy the banner without answering
 * it.
 */
#include "publisher/consent/consent_manager.h"

#include "engine/core/crypto.h"
#include "engine/core/screen.h"
#include "engine/core/stored_settings.h"
#include "engine/input/input.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "platform/local/consent_banner.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_native_controller.h"
#include "platform/settings.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;
using platform::ConsentBanner;

constexpr std::int64_t Hour = TundrelConsentManager::HourMilliseconds;

/// The consent adapter over the local consent platform, with a started core on a phone-sized screen.
class ConsentManagerTest : public PublisherTest {
protected:
    ConsentManagerTest() { Screen::Resize(540, 960); }

    // What the callbacks reported. The pairs are kept in a list, so a test can also see how many
    // times initialization was reported; loops reset the whole struct between cases.
    struct Outcome {
        std::vector<std::pair<bool, bool>> initialized;
        int attributionSets = 0;
        int gameLoads = 0;
    };

    // Every test but one that starts a manager goes through here. The step at the end gives the
    // banner a frame in which to appear before the test looks for it.
    void Initialize(TundrelConsentManager& manager, bool isEea, bool isForced = false, bool isAutoDeny = false,
                    bool isDelayed = false) {
        manager.InitializeCmp(
            true, isEea, isForced, isAutoDeny, isDelayed,
            [this](bool isInitialized, bool shouldCollect) {
                outcome.initialized.push_back({isInitialized, shouldCollect});
            },
            [this] { ++outcome.attributionSets; }, [this] { ++outcome.gameLoads; });
        Step();
    }

    /// A real tap on the middle of the shown link with that id; false when the banner shows none.
    bool TapLink(std::string_view id) {
        ConsentBanner* banner = ConsentBanner::Current();
        if (!banner) return false;
        // Links are parts of laid-out text and not buttons, so they are found through the layout
        // of each text under the banner.
        for (const engine::Text* text : banner->Object().GetAllInChildren<engine::Text>())
            for (const engine::LinkBox& link : text->Layout().links) {
                if (link.id != id) continue;
                // The link's box is in the text's own coordinates and is converted to the screen
                // for the touch. Press and release fall in separate frames, as for a real finger.
                // The search ends right after the tap, because the steps may change the texts it
                // walks through.
                Input::Press(0, text->Node().ToScreen().Apply(link.rect).Center());
                Step();
                Input::Release(0);
                Step();
                return true;
            }
        return false;
    }

    Outcome outcome;
};

TEST_F(ConsentManagerTest, TheDelayedStartWaitsUntilTheInstallIsOldEnough) {
    ASSERT_TRUE(Start());
    // With a delay of 24 hours, an install 2 hours old waits and one 25 hours old gets the banner.
    // A million hours is 3.6 million million milliseconds, far above the 2.1 thousand million that
    // a signed 32-bit number can hold.
    struct Case {
        std::int64_t age;
        int delayHours;
        bool isShown;
    } cases[] = {
        {2 * Hour, 24, false},
        {25 * Hour, 24, true},
        // Hours beyond what 32 bits of milliseconds hold still count as a long wait.
        {25 * Hour, 1'000'000, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.delayHours);
        // The age is made by moving the install time back from now, so no real time has to pass.
        Core().installTime = Utils::Timestamp() - test.age;
        // Remote config values are text, so the number of hours is passed as a string.
        RemoteConfig::GetInstance().Init(
            ToJsonText(Json{{"data", {{"keys", {"cmp_delay_hour"}}, {"values", {std::to_string(test.delayHours)}}}}}));
        TundrelConsentManager manager;
        outcome = {};
        Initialize(manager, true, false, false, true);
        ASSERT_EQ(outcome.initialized.size(), 1u);
        // Initialization is reported once even when the banner has to wait; both values are then
        // false.
        EXPECT_EQ(outcome.initialized[0], std::make_pair(test.isShown, test.isShown));
        EXPECT_EQ(ConsentBanner::Current() != nullptr, test.isShown);
        // The banner is removed without an answer, so nothing is stored and the next case starts
        // undecided.
        if (ConsentBanner::Current()) ConsentBanner::Current()->Object().Destroy();
        Step();
    }
}

TEST_F(ConsentManagerTest, TheBannerIsDueInsideTheEeaOrWhenForced) {
    ASSERT_TRUE(Start());
    struct Case {
        // The banner is due when either of the first two is true, and not when both are false.
        bool isEea, isForced, isShown;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const Case& test : cases) {
        TundrelConsentManager manager;
        outcome = {};
        Initialize(manager, test.isEea, test.isForced);
        EXPECT_EQ(ConsentBanner::Current() != nullptr, test.isShown) << test.isEea << test.isForced;
        EXPECT_EQ(outcome.initialized.back(), std::make_pair(test.isShown, test.isShown));
        if (ConsentBanner::Current()) ConsentBanner::Current()->Object().Destroy();
        Step();
    }
}

TEST_F(ConsentManagerTest, AcceptingAllSetsTheFlagsTheNetworksAndTheConsentStringAndLoadsTheGame) {
    ASSERT_TRUE(Start());
    TundrelConsentManager manager;
    // Asked before any initialization, the status must be no and not a default yes.
    EXPECT_FALSE(manager.GetAttributionConsentStatus()) << "nothing is answered yet";
    Initialize(manager, true);
    ASSERT_TRUE(ConsentBanner::Current());
    EXPECT_EQ(outcome.gameLoads, 0);

    // One tap on the first layer answers for every purpose, closes the banner and lets the game
    // load.
    ASSERT_TRUE(TapButton("accept"));
    EXPECT_FALSE(ConsentBanner::Current());
    EXPECT_EQ(outcome.gameLoads, 1);
    EXPECT_EQ(outcome.attributionSets, 1);
    EXPECT_TRUE(manager.DidCrashReportConsentSet() && manager.DidAnalyticsConsentSet() &&
                manager.DidAttributionConsentSet());
    EXPECT_TRUE(manager.GetCrashReportConsentStatus() && manager.GetAnalyticsConsentStatus() &&
                manager.GetAttributionConsentStatus());
    for (const char* network : {"A", "B", "C", "D", "E"}) {
        ASSERT_TRUE(Native().NetworkConsents().contains(network)) << network;
        // The networks receive the consent as the text "True" or "False", not as a boolean.
        EXPECT_EQ(Native().NetworkConsents().at(network), "True");
    }
    // The consent string is written to a file and also held by the core; the two must agree.
    const auto stored = Utils::ReadFromFile(TundrelConstants::TC_STRING);
    ASSERT_TRUE(stored && !stored->empty());
    EXPECT_EQ(Core().tcString, *stored);
    // The report of the closed popup goes out through the request queue, so frames are stepped
    // while waiting. It is searched for in the text of the whole envelope of each request.
    EXPECT_TRUE(AwaitRealWork([&] {
        Step();
        for (const SignedRequest& request : backend.Signed())
            if (DumpJson(request.envelope).find("cmp_popup_dismissed") != std::string::npos) return true;
        return false;
    }));
}

TEST_F(ConsentManagerTest, ThePrivacyLinkOfTheFirstLayerOpensOnlyAWebOrMailAddress) {
    ASSERT_TRUE(Start());
    struct Case {
        const char* url;
        // hasLink tells whether the first layer shows a link at all, isOpened whether a tap on it
        // opens the address. The file address has a link that does nothing; the empty one has no
        // link.
        bool hasLink, isOpened;
    } cases[] = {
        {"https://tallyball.example/privacy", true, true},
        {"mailto:privacy@tallyball.example", true, true},
        {"file:///etc/passwd", true, false},
        {"", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.url);
        platform::Settings settings = platform::Settings::Current();
        settings.privacy_policy_url = test.url;
        platform::Settings::Use(settings);
        TundrelConsentManager manager;
        Initialize(manager, true);
        Step();
        // The native layer's list still holds the entries of earlier cases. Comparing its size
        // first makes sure that the last entry belongs to this tap.
        const std::size_t before = Native().Shown().size();
        EXPECT_EQ(TapLink("privacy"), test.hasLink);
        const auto& shown = Native().Shown();
        const bool isOpened = shown.size() > before && shown.back().kind == "url" && shown.back().texts[0] == test.url;
        EXPECT_EQ(isOpened, test.isOpened);
        ASSERT_TRUE(ConsentBanner::Current()) << "the banner still waits for its answer";
        EXPECT_EQ(outcome.gameLoads, 0);
        ConsentBanner::Current()->Object().Destroy();
        Step();
    }
}

TEST_F(ConsentManagerTest, TheSecondLayerSavesEachPurposeAndTheAnswerIsNotAskedAgain) {
    ASSERT_TRUE(Start());
    {
        // This manager lives only in the inner block. What the second one finds further down must
        // therefore come from what was stored and not from this object.
        TundrelConsentManager manager;
        Initialize(manager, true);
        ASSERT_TRUE(TapButton("consent_more"));
        // The purposes start switched off, so one tap allows crash reports alone; analytics and
        // attribution are saved as refused, and the networks are told no.
        ASSERT_TRUE(TapButton("consent_toggle_crash"));
        ASSERT_TRUE(TapButton("consent_save"));
        EXPECT_EQ(outcome.gameLoads, 1);
        EXPECT_TRUE(manager.GetCrashReportConsentStatus());
        EXPECT_FALSE(manager.GetAnalyticsConsentStatus());
        EXPECT_FALSE(manager.GetAttributionConsentStatus());
        EXPECT_EQ(Native().NetworkConsents().at("A"), "False");
    }
    const std::string first = Core().tcString;

    // Closing the second layer goes back to the first: the game still waits for an answer.
    platform::ConsentManagement().ShowFirstLayer(TundrelConsentManager::BannerSettings(), nullptr);
    // The first layer is opened directly on the platform here, past the manager, which would not
    // ask again once an answer is stored.
    Step();
    ASSERT_TRUE(TapButton("consent_more"));
    ASSERT_TRUE(TapButton("consent_close"));
    EXPECT_TRUE(ConsentBanner::Current());
    // Removing the banner without an answer must leave the earlier answer in force.
    ConsentBanner::Current()->Object().Destroy();
    Step();

    TundrelConsentManager again;
    outcome = {};
    Initialize(again, true);
    EXPECT_FALSE(ConsentBanner::Current());
    // Initialized, but with no consent to collect: the pair reports the stored answer without
    // asking again. The consent string also stays the same.
    EXPECT_EQ(outcome.initialized.back(), std::make_pair(true, false));
    EXPECT_EQ(Core().tcString, first);
}

TEST_F(ConsentManagerTest, AutoDenyKeepsANoToEveryServiceWithoutABanner) {
    ASSERT_TRUE(Start());
    TundrelConsentManager manager;
    // Inside the EEA the banner would be due; auto deny stores a refusal in its place. There is
    // still a full answer with a consent string, so the refusal counts as given and not as
    // pending.
    Initialize(manager, true, false, true);
    EXPECT_FALSE(ConsentBanner::Current());
    EXPECT_EQ(outcome.initialized.back(), std::make_pair(true, false));
    const auto answer = platform::LocalConsentPlatform::StoredAnswer();
    ASSERT_TRUE(answer);
    for (const platform::ServiceConsent& service : answer->services) EXPECT_FALSE(service.status) << service.templateId;
    EXPECT_FALSE(Core().tcString.empty());
}

TEST_F(ConsentManagerTest, ABannerHeldOffByTheBackKeyShowsOnALaterFrame) {
    ASSERT_TRUE(Start());
    TundrelConsentManager manager;
    // The key is held down across the initialization, and the banner may not appear until it has
    // been released.
    Input::PressKey(Input::BackKey);
    Step();
    // Called directly, without the helper's step, so the check right after it sees the same frame.
    // The attribution callback is null here, and accepting must still load the game.
    manager.InitializeCmp(true, true, false, false, false, [](bool, bool) {}, nullptr, [this] { ++outcome.gameLoads; });
    EXPECT_FALSE(ConsentBanner::Current());
    Input::ReleaseKey(Input::BackKey);
    Step(2);
    ASSERT_TRUE(ConsentBanner::Current());
    ASSERT_TRUE(TapButton("accept"));
    EXPECT_EQ(outcome.gameLoads, 1);
}

TEST(ConsentString, CarriesOneBitForEachServiceInCatalogueOrder) {
    // Starts from the whole catalogue and allows only its first and eighth services.
    platform::ConsentAnswer answer{platform::LocalConsentPlatform::Catalogue(), {}};
    answer.services[0].status = true;
    answer.services[7].status = true;
    std::string text = platform::LocalConsentPlatform::EncodeConsentString(answer, 1'000'000'000'000);
    // The string uses the URL form of Base64 without padding. The two swapped characters and the
    // "=" fill are restored before decoding: 8 bytes take 11 characters, and (11 + 3) / 4 * 4
    // gives 12, so one "=" is added.
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    text.resize((text.size() + 3) / 4 * 4, '=');
    const auto bytes = FromBase64(text);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 8u);
    // The bytes are characters, which may be signed. Without the cast, a byte such as 0x81 could
    // compare as a negative number.
    EXPECT_EQ(static_cast<std::uint8_t>((*bytes)[0]), platform::LocalConsentPlatform::StringVersion);
    EXPECT_EQ(static_cast<std::uint8_t>((*bytes)[6]), 8);
    // Services 0 and 7 take the two outer bits of this byte: 0x81 is 1000 0001 in binary.
    EXPECT_EQ(static_cast<std::uint8_t>((*bytes)[7]), 0x81);
}

}  // namespace
}  // namespace test

/*
 * Shows offers from a served template on a small display and follows them through purchase,
 * closing and the history sent with the next request. Prepare() fills the artwork cache and
 * registers the listener, and Ask() requests an offer and waits for the answer. The tests then
 * look at the screen object, the listener's counters and the requests the backend recorded. The
 * list of answers is shared between calls, so a test clears it before asking again. A separate
 * table test covers how colours are read from JSON.
 */
#include "publisher/liveops/offer_screen.h"

#include "engine/core/files.h"
#include "engine/core/screen.h"
#include "engine/core/stored_settings.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_renderer.h"
#include "platform/settings.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"
#include "publisher/liveops/live_ops_fixture.h"
#include "support/render_test.h"

#include <map>

#include <fmt/format.h>

namespace test {
namespace {

using namespace publisher;

class ColorConverterTest : public EngineTest {
protected:
    ColorConverterTest() { TundrelLog::UpdateLogLevel(TundrelLogLevel::Debug); }
};

TEST_F(ColorConverterTest, ReadsTheFourHexFormsAndGivesNothingForTheRest) {
    constexpr Color None{0, 0, 0, 0};
    // Short forms double their digits: F00 reads as FF0000, and the 8 in F008 becomes 0x88, 136 /
    // 255 or about 0.533. Without alpha digits the colour is opaque. A null or a malformed string
    // gives None quietly; an object or a number is logged as well.
    struct Case {
        Json value;
        Color expected;
        bool isReported;
    } cases[] = {
        {"F00", Color{1, 0, 0, 1}, false},
        {"F008", Color{1, 0, 0, 0x88 / 255.0f}, false},
        {"00FF00", Color{0, 1, 0, 1}, false},
        {"0000FF80", Color{0, 0, 1, 128 / 255.0f}, false},
        {"#00FF00", None, false},
        {"GG0000", None, false},
        {nullptr, None, false},
        {Json::object(), None, true},
        {112233, None, true},
    };
    for (const Case& test : cases) {
        logLines.clear();
        // The tolerance is about half of one 8-bit step (1 / 255, about 0.0039), so a channel that
        // is one step off fails.
        EXPECT_TRUE(ColorsNear(ColorConverter::Read(test.value), test.expected, 0.002f)) << test.value.dump();
        EXPECT_NEAR(ColorConverter::Read(test.value).a, test.expected.a, 0.002f) << test.value.dump();
        EXPECT_EQ(std::ranges::any_of(logLines,
                                      [](const std::string& line) {
                                          return line.find("Failed to parse color: ") != std::string::npos;
                                      }),
                  test.isReported)
            << test.value.dump();
    }
}

// Builds the reply for one offer on a 1080 by 1920 template. Text pieces find their content in
// template_fields by name: @price_label points to the option gems, whose value 5 is drawn, and
// title brings its own text. Without hasTitleField the title piece has no entry, which makes the
// whole offer unfit to show.
Json StarterOffer(const std::string& hero, const std::string& button, bool hasTitleField, float backgroundWidth = 2) {
    Json fields =
        Json::array({Json{{"key", "buy"}, {"value", "gems"}}, Json{{"key", "@price_label"}, {"value", "gems"}},
                     Json{{"key", nullptr}, {"value", "skipped"}}});
    // The doubled backslash puts a backslash and an n into the value, not a line break; the screen
    // has to turn the pair into one.
    if (hasTitleField) fields.push_back({{"key", "title"}, {"value", "Starter\\npack"}});
    const auto piece = [](std::string type, std::string name, std::string url, float x, float y, float w, float h) {
        return Json{
            {"type", type}, {"name", name},      {"url", url},       {"x", x},
            {"y", y},       {"width", w},        {"height", h},      {"real_w", w},
            {"real_h", h},  {"font_size", 4000}, {"fill", "FFFFFF"}, {"font_post_script_name", "../../etc/passwd"}};
    };
    Json purchase = piece("button", "buy", button, 140, 1500, 800, 200);
    purchase["action"] = "purchase";
    Json close = piece("button", "close", button, 900, 100, 120, 120);
    close["action"] = "close";
    return {{"show", true},
            {"offer_name", "starter"},
            {"segment", "new"},
            {"timestamp", 1767000000000},
            {"template",
             {{"container", {{"width", 1080}, {"height", 1920}}},
              {"components",
               {piece("image", "background", hero, 0, 0, backgroundWidth, 1), purchase, close,
                piece("text", "@price_label", "", 140, 1200, 800, 150), piece("text", "title", "", 140, 300, 800, 300),
                piece("animation", "sparkle", "", 0, 0, 10, 10)}}}},
            {"template_fields", fields}};
}

class OfferScreenTest : public LiveOpsTest {
protected:
    OfferScreenTest() : display({.width = 540, .height = 960}) { engine::Screen::Resize(540, 960); }

    /// The artwork in the cache, and the tool on.
    void Prepare(bool hasTitleField, float backgroundWidth = 2) {
        const std::string hero = images.Url("/hero.bmp"), button = images.Url("/button.bmp");
        backend.On("/api/v2/offers/assets",
                   Reply{.body = DumpJson(
                             {{"image_urls", {hero, button}},
                              {"purchase_options",
                               Json::array({Json{{"name", "gems"}, {"type", "SOFT_currency"}, {"value", "5"}}})}})});
        backend.Serve("POST", "/api/v2/offers");
        backend.On("/api/v2/offers",
                   Reply{.body = DumpJson(StarterOffer(hero, button, hasTitleField, backgroundWidth))});
        ASSERT_TRUE(Start());
        Enable();
        adapter = &Adapter();
        adapter->RetrieveOfferAssetUrls();
        // A failed ASSERT in here leaves just this function, so the test body would run on without
        // ready artwork.
        ASSERT_TRUE(AwaitRealWork([&] {
            Step();
            return adapter->isOfferAssetsReady;
        }));
        // Registered before an offer is asked for, so the first showing is counted. The pointer
        // leads into the fixture, so the tests clear it again before the fixture is destroyed.
        TundrelLiveOpsManager::SetOfferListener(&listener);
    }

    // The builder comes by value, so the caller's context stays unchanged when the trigger point
    // is added. Waiting ends as soon as answers has an entry; one left from an earlier call would
    // end it before the new reply arrives.
    void Ask(OfferMetaData::Builder builder = {}) {
        TundrelLiveOpsManager::IsOfferEligibleToShow(
            builder.SetTriggerPoint("level_end").Build(),
            [&](const std::optional<OfferData>& offer) { answers.push_back(offer); });
        ASSERT_TRUE(AwaitRealWork([&] {
            Step();
            return !answers.empty();
        }));
        Step(2);
    }

    OfferUIManager* Screen() { return Core().Object().Get<OfferUIManager>(); }

    Display display;
    TundrelLiveOpsManager* adapter = nullptr;
    Listener listener;
    std::vector<std::optional<OfferData>> answers;
};

TEST_F(OfferScreenTest, AnOfferIsBuiltFromItsTemplateAndHandsThePurchaseToTheGame) {
    Prepare(true);
    Ask();
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->OfferName, "starter");
    ASSERT_TRUE(Screen() && Screen()->IsShown());
    EXPECT_EQ(listener.shown, 1);
    EXPECT_FALSE(Screen()->Canvas()->Get<engine::Canvas>()->isConstantPixelSize)
        << "pieces inside the template keep the scaler";
    EXPECT_EQ(Screen()->Container()->LocalScale(), Vec3(1));
    UiRenderer renderer;
    display.BeginFrame();
    renderer.DrawInterface();
    display.EndFrame();
    display.SaveFrame("/tmp/live_ops_offer.png");
    const auto texts = Interface::ShownTexts();
    EXPECT_THAT(texts, testing::Contains("5")) << "the price of the option it names";
    EXPECT_THAT(texts, testing::Contains("Starter\npack"));
    const auto buyTexts = backend.Signed("/api/v2/offers");
    ASSERT_EQ(buyTexts.size(), 1u);
    EXPECT_EQ(buyTexts[0].body["trigger_point"], "level_end");

    // Buttons are named after their component. A tap passes the option's name to the listener and
    // locks the purchase buttons until OnOfferClosed is raised, so the three taps count 1, still
    // 1, then 2.
    ASSERT_TRUE(TapButton("DynamicButton_buy"));
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"gems"});
    TapButton("DynamicButton_buy");
    EXPECT_EQ(listener.purchases.size(), 1u) << "the purchase buttons wait for the game";
    Tundrel::OnOfferClosed().Raise();
    ASSERT_TRUE(TapButton("DynamicButton_buy"));
    EXPECT_EQ(listener.purchases.size(), 2u);
    ASSERT_TRUE(TapButton("DynamicButton_close"));
    EXPECT_EQ(listener.dismissed, 1);
    Step();
    EXPECT_FALSE(Screen()->IsShown());

    // A second offer can be shown now, and the game may take it away.
    answers.clear();
    Ask();
    ASSERT_TRUE(Screen()->IsShown());
    Tundrel::DismissOfferUI();
    EXPECT_FALSE(Screen()->IsShown());
    TundrelLiveOpsManager::SetOfferListener(nullptr);
}

// The template has a title piece but template_fields has no value for it. The answer still
// arrives, so Ask() finishes, yet the screen stays hidden, the listener is not told, and an
// offerui_not_shown event goes to the backend.
TEST_F(OfferScreenTest, ATemplateWithAMissingFieldIsNotShown) {
    Prepare(false);
    Ask();
    ASSERT_TRUE(Screen());
    EXPECT_FALSE(Screen()->IsShown());
    EXPECT_EQ(listener.shown, 0);
    EXPECT_TRUE(AwaitRealWork([&] {
        Step();
        for (const SignedRequest& request : backend.Signed("/v3/event"))
            if (request.body.is_object() && request.body["type"] == "offerui_not_shown") return true;
        return false;
    }));
    TundrelLiveOpsManager::SetOfferListener(nullptr);
}

/// The string parameters of a custom event, by name.
std::map<std::string, std::string> StringParams(const Json& body) {
    std::map<std::string, std::string> params;
    // Names and values sit in numbered pairs: key_string1 holding userSegment and value_string1
    // holding new give userSegment = new. A slot without a string key is skipped, and a missing
    // value reads as empty text.
    for (int slot = 1; slot <= 10; ++slot) {
        const Json& key = body.value(fmt::format("key_string{}", slot), Json());
        if (key.is_string()) params[key.get<std::string>()] = body.value(fmt::format("value_string{}", slot), "");
    }
    return params;
}

// Returns a copy of the first recorded event of that type, or nothing while none has arrived, so
// callers can poll it inside AwaitRealWork.
std::optional<SignedRequest> EventOfType(const PublisherBackend& backend, std::string_view type) {
    for (const SignedRequest& request : backend.Signed("/v3/event"))
        if (request.body.is_object() && request.body["type"] == type) return request;
    return std::nullopt;
}

TEST_F(OfferScreenTest, AShownOfferJoinsTheHistoryThatTheNextRequestSends) {
    Prepare(true);
    // Leaves level 7 current and level 6 last played, with a failure and then a win, which the
    // request must send as FW.
    Tundrel::LevelFailed(6, "forest-6");
    Tundrel::LevelCompleted(6, "forest-6");
    Tundrel::LevelStarted(7, "forest-7");
    OfferMetaData::Builder context;
    // In both setters the first argument feeds total_stats and the second session_stats: 120 and
    // 30 for currency, boss levels in the totals, challenge levels in the session.
    context.SetCurrencyTransactionAmounts(120, 30).SetSpecialLevelCounts({.boss_level_started_count = 3},
                                                                         {.challenge_level_completed_count = 1});
    Ask(context);
    ASSERT_TRUE(Screen()->IsShown());
    ASSERT_TRUE(AwaitRealWork([&] { return EventOfType(backend, "tundrel_offer_shown").has_value(); }));
    const SignedRequest shown = *EventOfType(backend, "tundrel_offer_shown");
    EXPECT_EQ(shown.body["level"], 7);
    EXPECT_EQ(shown.body["level_id"], "forest-7");
    // The offer's own name serves as a key here, with the trigger point as its value; closeReason
    // is empty in the event for a showing.
    const std::map<std::string, std::string> expected = {
        {"userSegment", "new"}, {"iapItemName", "gems"}, {"starter", "level_end"}, {"closeReason", ""}};
    EXPECT_EQ(StringParams(shown.body), expected);

    // This request went out before the offer was shown, so its history lists are still empty.
    const Json first = backend.Signed("/api/v2/offers").at(0).body;
    EXPECT_EQ(first["offers"], Json::array());
    EXPECT_EQ(first["purchased_offers"], Json::array());
    EXPECT_EQ(first["total_stats"]["currency_transaction_amount"], 120);
    EXPECT_EQ(first["session_stats"]["currency_transaction_amount"], 30);
    EXPECT_EQ(first["total_stats"]["boss_level_started_count"], 3);
    EXPECT_EQ(first["session_stats"]["challenge_level_completed_count"], 1);
    EXPECT_EQ(first["level"]["current"], 7);
    EXPECT_EQ(first["level"]["last_played"], 6);
    EXPECT_EQ(first["level"]["status"], "FW") << "the last levels' results, oldest first";
    EXPECT_GE(first["session_stats"]["playtime"].get<std::int64_t>(), 0);
    EXPECT_GE(first["total_stats"]["playtime"], first["session_stats"]["playtime"]);

    // Accepting puts the offer into purchased_offers; together the three calls lead to the
    // purchased, canceled and closed events awaited at the end.
    Tundrel::OfferAcceptedEvent();
    Tundrel::OfferCanceledEvent();
    Tundrel::DismissOfferUI();
    answers.clear();
    Ask();
    const auto requests = backend.Signed("/api/v2/offers");
    ASSERT_EQ(requests.size(), 2u);
    // Sent before the second showing, so it counts one. Time stamps are keyed by offer name and
    // trigger point, starter_level_end, and take the offer's own timestamp; counts are keyed by
    // the name alone.
    const Json& second = requests[1].body;
    ASSERT_EQ(second["offers"].size(), 1u);
    EXPECT_EQ(second["offers"][0]["offer_name"], "starter");
    EXPECT_EQ(second["session_stats"]["list_of_offers"].size(), 1u);
    EXPECT_EQ(second["first_offer_timestamps"],
              Json::array({Json{{"key", "starter_level_end"}, {"timestamp", 1767000000000}}}));
    EXPECT_EQ(second["offer_counts"], Json::array({Json{{"key", "starter"}, {"count", 1}}}));
    EXPECT_EQ(second["purchased_offers"], Json::array({"starter"}));

    // The second showing counts again but keeps the first time stamp, in the stored settings too.
    const Json counts = ParseJson(StoredSettings::GetString(OfferHistory::OfferCountsKey));
    EXPECT_EQ(counts["list"], Json::array({Json{{"key", "starter"}, {"count", 2}}}));
    EXPECT_EQ(ParseJson(StoredSettings::GetString(OfferHistory::FirstOfferTimestampsKey))["list"].size(), 1u);
    EXPECT_TRUE(AwaitRealWork([&] {
        return EventOfType(backend, "tundrel_offer_purchased") && EventOfType(backend, "tundrel_offer_canceled") &&
               EventOfType(backend, "tundrel_offer_closed");
    }));
    TundrelLiveOpsManager::SetOfferListener(nullptr);
}

// With a background as wide as the container (1080), the canvas uses constant pixel size and the
// container is scaled instead. Both scales start from width / 1080, but the vertical one drops to
// height / 1920 when that is smaller. 540 x 1260 gives 0.5 for both, as 1260 / 1920 is about
// 0.656; 768 x 1024 gives about 0.711 across and 0.533 down.
TEST_F(OfferScreenTest, ABackgroundAsWideAsTheTemplateFitsTheTemplateToTheScreenWidth) {
    Prepare(true, 1080);
    struct Case {
        int width, height;
        Vec2 scale;
    };
    const Case cases[] = {
        {540, 960, {0.5f, 0.5f}},                      // exactly the template's shape
        {540, 1260, {0.5f, 0.5f}},                     // taller: the width rules
        {768, 1024, {768.0f / 1080, 1024.0f / 1920}},  // wider: the height is squeezed to fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Resized before the offer is requested, so that it is laid out for this size; the
        // dismissal at the end of the loop clears the screen for the next case.
        engine::Screen::Resize(c.width, c.height);
        answers.clear();
        Ask();
        ASSERT_TRUE(Screen()->IsShown());
        EXPECT_TRUE(Screen()->Canvas()->Get<engine::Canvas>()->isConstantPixelSize);
        EXPECT_NEAR(Screen()->Container()->LocalScale().x, c.scale.x, 1e-5f);
        EXPECT_NEAR(Screen()->Container()->LocalScale().y, c.scale.y, 1e-5f);
        Tundrel::DismissOfferUI();
    }
    TundrelLiveOpsManager::SetOfferListener(nullptr);
}

}  // namespace
}  // namespace test

/*
 * Runs the offers tool against two loopback servers, one answering the service's requests and one
 * handing out images. The tool first asks for the image addresses and purchase options, brings the
 * cache folder in line with them and then tells the listener that it is ready. After that an offer
 * can be asked for, and it is built from a template, the cached images and the options. The
 * configuration switch must be on and the adapter in place before the first request. The listener
 * is held by pointer, so the tests take it away again before it is destroyed.
 */
#include "publisher/liveops/live_ops_manager.h"

#include "engine/core/files.h"
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_renderer.h"
#include "platform/settings.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "publisher/events/tundrel.h"
#include "support/loopback_server.h"
#include "support/publisher_test.h"
#include "support/tiny_image.h"

#include <filesystem>

namespace test {
namespace {

using namespace publisher;

// Counts the calls and keeps the names of the requested options in order, so a test can tell a
// missing call from a repeated one.
struct Listener final : IOfferListener {
    int readyCount = 0;
    std::vector<std::string> purchases;
    int shown = 0, dismissed = 0;
    void OnLiveOpsReady() override { ++readyCount; }
    void OnLiveOpsOfferPurchaseRequested(const PurchaseOption& option) override { purchases.push_back(option.name); }
    void OnLiveOpsOfferShown(const std::vector<PurchaseOption>&) override { ++shown; }
    void OnLiveOpsOfferDismissed(const std::vector<PurchaseOption>&) override { ++dismissed; }
};

/// The offers' artwork, fetched from an image server on loopback into the cache folder.
class LiveOpsTest : public PublisherTest {
protected:
    LiveOpsTest() {
        // The service's host is replaced in the constructor, so it is in place before a test
        // starts the game.
        platform::Settings settings = platform::Settings::Current();
        settings.hosts.live_ops = backend.Url();
        platform::Settings::Use(settings);
        backend.Serve("POST", "/api/v2/offers/assets");
        images.On("GET", "/hero.bmp", Reply{.body = TinyBitmap(), .contentType = "image/bmp"});
        images.On("GET", "/button.bmp", Reply{.body = TinyBitmap(), .contentType = "image/bmp"});
    }

    // The switch is stored as the text "true". The tests call this after Start, and Init adds the
    // key to what the store already holds.
    void Enable() {
        RemoteConfig::GetInstance().Init(
            ToJsonText(Json{{"data", {{"keys", {"live_ops_tool_enabled"}}, {"values", {"true"}}}}}));
    }

    TundrelLiveOpsManager& Adapter() {
        auto adapter = std::make_unique<TundrelLiveOpsManager>();
        // The reference is taken before the pointer is moved away. The move changes the owner but
        // not the object's address, so it stays valid while the core keeps the adapter.
        TundrelLiveOpsManager& kept = *adapter;
        Core().AddAdapters(std::move(adapter));
        Core().LiveOpsTundrelAdapter = &kept;  // the core fills its slots as it starts, which it has done
        return kept;
    }

    LoopbackServer images;
};

TEST_F(LiveOpsTest, DownloadsTheMissingImagesKeepsTheCachedOnesAndDropsTheRest) {
    const std::string hero = images.Url("/hero.bmp"), button = images.Url("/button.bmp");
    Json option = {{"name", "gems"}, {"type", "soft_currency"}, {"value", "5"}};
    Json assets = {{"image_urls", {hero, button}}, {"purchase_options", Json::array({option})}};
    backend.On("/api/v2/offers/assets", Reply{.body = DumpJson(assets)});
    ASSERT_TRUE(Start());
    Enable();
    // Placed under the name derived from its address, the file counts as cached. Its content is no
    // picture, so the name alone decides.
    Utils::SaveToFileInSubdirectory(Utils::GetFileNameFromUrl(button), "cached");
    // No listed address leads to this name, so the clean-up has to remove it.
    Utils::SaveToFileInSubdirectory("left-over", "old");
    Listener listener;
    TundrelLiveOpsManager::SetOfferListener(&listener);

    TundrelLiveOpsManager& adapter = Adapter();
    adapter.RetrieveOfferAssetUrls();
    // The condition also steps the game, because finished downloads need frames to be taken in
    // while the test waits.
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return adapter.isOfferAssetsReady;
    }));
    EXPECT_EQ(listener.readyCount, 1);
    // The order is left open, since one image comes from the cache and the other over the network.
    EXPECT_THAT(adapter.offerUrls, testing::UnorderedElementsAre(hero, button));
    ASSERT_EQ(adapter.purchaseOptions.size(), 1u);
    EXPECT_EQ(adapter.purchaseOptions[0].name, "gems");

    // Counting by path proves that the missing image was fetched once and the cached one was not
    // asked for.
    std::size_t heroRequests = 0, buttonRequests = 0;
    for (const Received& request : images.Requests()) {
        heroRequests += request.path == "/hero.bmp" ? 1 : 0;
        buttonRequests += request.path == "/button.bmp" ? 1 : 0;
    }
    EXPECT_EQ(heroRequests, 1u);
    EXPECT_EQ(buttonRequests, 0u) << "a cached image is not fetched again";
    const Path folder = Utils::GetSubdirectoryPath();
    EXPECT_TRUE(std::filesystem::exists(folder / Utils::GetFileNameFromUrl(hero)));
    EXPECT_FALSE(std::filesystem::exists(folder / "left-over"));

    Listener late;
    TundrelLiveOpsManager::SetOfferListener(&late);
    EXPECT_EQ(late.readyCount, 1) << "a listener that comes later hears it at once";
    // The listeners are local variables, so the stored pointer must be cleared before they go out
    // of scope.
    TundrelLiveOpsManager::SetOfferListener(nullptr);
}

TEST_F(LiveOpsTest, NothingIsAskedWhileTheToolIsOff) {
    ASSERT_TRUE(Start());
    TundrelLiveOpsManager& adapter = Adapter();
    adapter.RetrieveOfferAssetUrls();
    // Gives a request time to go out, so that the empty list means that none was sent.
    Step(30);
    EXPECT_TRUE(backend.Signed("/api/v2/offers/assets").empty());
    EXPECT_FALSE(adapter.isOfferAssetsReady);
}

/// An offer of the service, with a background, a purchase and a close button and two texts.
Json StarterOffer(const std::string& hero, const std::string& button, bool hasTitleField) {
    // A field's key is the offer's name, an underscore and the component's name. The price label's
    // value names the option "gems", whose own value "5" is the text to be shown.
    Json fields = Json::array(
        {Json{{"key", "starter_buy"}, {"value", "gems"}}, Json{{"key", "starter_@price_label"}, {"value", "gems"}}});
    // The text holds a backslash and an n as two characters, which the screen is expected to turn
    // into a line break. Without this field the title component has no text to take.
    if (hasTitleField) fields.push_back({{"key", "starter_title"}, {"value", "Starter\\npack"}});
    // Positions and sizes are in units of the 1080 by 1920 container. Every piece carries the same
    // font size of 4000 and a font name with a path in it, and the offer must still be shown with
    // them.
    const auto piece = [](std::string type, std::string name, std::string url, float x, float y, float w, float h) {
        return Json{
            {"type", type}, {"name", name},      {"url", url},       {"x", x},
            {"y", y},       {"width", w},        {"height", h},      {"real_w", w},
            {"real_h", h},  {"font_size", 4000}, {"fill", "FFFFFF"}, {"font_post_script_name", "../../etc/passwd"}};
    };
    Json purchase = piece("button", "buy", button, 140, 1500, 800, 200);
    // Both buttons have the same type; the action tells buying from closing.
    purchase["action"] = "purchase";
    Json close = piece("button", "close", button, 900, 100, 120, 120);
    close["action"] = "close";
    // The template also has an "animation" component without a matching field, which must not keep
    // the offer from being shown.
    return {{"show", true},
            {"offer_name", "starter"},
            {"segment", "new"},
            {"template",
             {{"container", {{"width", 1080}, {"height", 1920}}},
              {"components",
               {piece("image", "background", hero, 0, 0, 2, 1), purchase, close,
                piece("text", "@price_label", "", 140, 1200, 800, 150), piece("text", "title", "", 140, 300, 800, 300),
                piece("animation", "sparkle", "", 0, 0, 10, 10)}}}},
            {"template_fields", fields}};
}

class OfferScreenTest : public LiveOpsTest {
protected:
    // The screen has the container's proportions, 540 to 960 being half of 1080 by 1920. The
    // engine's Screen is named in full because the method Screen below hides it inside this class.
    OfferScreenTest() : display({.width = 540, .height = 960}) { engine::Screen::Resize(540, 960); }

    /// The artwork in the cache, and the tool on.
    void Prepare(bool hasTitleField) {
        const std::string hero = images.Url("/hero.bmp"), button = images.Url("/button.bmp");
        // The option's type is written here in mixed case, unlike in the download test, and has to
        // be accepted in that form.
        backend.On("/api/v2/offers/assets",
                   Reply{.body = DumpJson(
                             {{"image_urls", {hero, button}},
                              {"purchase_options",
                               Json::array({Json{{"name", "gems"}, {"type", "SOFT_currency"}, {"value", "5"}}})}})});
        backend.Serve("POST", "/api/v2/offers");
        backend.On("/api/v2/offers", Reply{.body = DumpJson(StarterOffer(hero, button, hasTitleField))});
        ASSERT_TRUE(Start());
        Enable();
        adapter = &Adapter();
        adapter->RetrieveOfferAssetUrls();
        ASSERT_TRUE(AwaitRealWork([&] {
            Step();
            return adapter->isOfferAssetsReady;
        }));
        // The listener is set after the assets are ready, so it hears of that at once, and its
        // other counters start from zero.
        TundrelLiveOpsManager::SetOfferListener(&listener);
    }

    // Asks for an offer and waits for the answer. The wait ends when answers is not empty, so it
    // must be cleared before a second call, or the old answer would end the wait at once. The two
    // steps afterwards let the screen take up the offer.
    void Ask() {
        TundrelLiveOpsManager::IsOfferEligibleToShow(
            OfferMetaData::Builder().SetTriggerPoint("level_end").Build(),
            [&](const std::optional<OfferData>& offer) { answers.push_back(offer); });
        ASSERT_TRUE(AwaitRealWork([&] {
            Step();
            return !answers.empty();
        }));
        Step(2);
    }

    // Gives null when the core's object has no such component, so the tests check the pointer
    // before using it.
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
    UiRenderer renderer;
    // Draws the offer once for real, so that the drawing path runs as well; the picture is written
    // out and not compared.
    display.BeginFrame();
    renderer.DrawInterface();
    display.EndFrame();
    display.SaveFrame("/tmp/live_ops_offer.png");
    const auto texts = Interface::ShownTexts();
    EXPECT_THAT(texts, testing::Contains("5")) << "the price of the option it names";
    EXPECT_THAT(texts, testing::Contains("Starter\npack"));
    const auto buyTexts = backend.Signed("/api/v2/offers");
    // Exactly one request is expected for one question, and it must carry the trigger point of the
    // builder.
    ASSERT_EQ(buyTexts.size(), 1u);
    EXPECT_EQ(buyTexts[0].body["trigger_point"], "level_end");

    ASSERT_TRUE(TapButton("offer_purchase"));
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"gems"});
    // The result of this tap is not checked; what counts is that no second purchase reaches the
    // listener.
    TapButton("offer_purchase");
    EXPECT_EQ(listener.purchases.size(), 1u) << "the purchase buttons wait for the game";
    // Stands for the game reporting that it has dealt with the purchase, which makes the purchase
    // button work again.
    Tundrel::OnOfferClosed().Raise();
    ASSERT_TRUE(TapButton("offer_purchase"));
    EXPECT_EQ(listener.purchases.size(), 2u);
    ASSERT_TRUE(TapButton("offer_close"));
    EXPECT_EQ(listener.dismissed, 1);
    // Closing by the button takes effect with the next frame, while DismissOfferUI below hides the
    // screen at once, without a step.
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

TEST_F(OfferScreenTest, ATemplateWithAMissingFieldIsNotShown) {
    // The template still has its title component but no "starter_title" field, so the offer cannot
    // be filled in completely.
    Prepare(false);
    Ask();
    // The screen component exists even though nothing is shown, and the listener must not hear of
    // an offer that never appeared.
    ASSERT_TRUE(Screen());
    EXPECT_FALSE(Screen()->IsShown());
    EXPECT_EQ(listener.shown, 0);
    // The refusal must not be silent: an event of this type has to reach the backend, and it
    // travels in the background like the others.
    EXPECT_TRUE(AwaitRealWork([&] {
        Step();
        for (const SignedRequest& request : backend.Signed("/v3/event"))
            if (request.body.is_object() && request.body["type"] == "offerui_not_shown") return true;
        return false;
    }));
    TundrelLiveOpsManager::SetOfferListener(nullptr);
}

}  // namespace
}  // namespace test

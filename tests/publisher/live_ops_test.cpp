#include "publisher/liveops/live_ops_manager.h"

#include "engine/core/files.h"
#include "platform/settings.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "support/loopback_server.h"
#include "support/publisher_test.h"
#include "support/tiny_image.h"

#include <filesystem>

namespace test {
namespace {

using namespace publisher;

struct Listener final : IOfferListener {
    int readyCount = 0;
    void OnLiveOpsReady() override { ++readyCount; }
};

/// The offers' artwork, fetched from an image server on loopback into the cache folder.
class LiveOpsTest : public PublisherTest {
protected:
    LiveOpsTest() {
        platform::Settings settings = platform::Settings::Current();
        settings.hosts.live_ops = backend.Url();
        platform::Settings::Use(settings);
        backend.Serve("POST", "/api/v2/offers/assets");
        images.On("GET", "/hero.bmp", Reply{.body = TinyBitmap(), .contentType = "image/bmp"});
        images.On("GET", "/button.bmp", Reply{.body = TinyBitmap(), .contentType = "image/bmp"});
    }

    void Enable() {
        RemoteConfig::GetInstance().Init(
            ToJsonText(Json{{"data", {{"keys", {"live_ops_tool_enabled"}}, {"values", {"true"}}}}}));
    }

    TundrelLiveOpsManager& Adapter() {
        auto adapter = std::make_unique<TundrelLiveOpsManager>();
        TundrelLiveOpsManager& kept = *adapter;
        Core().AddAdapters(std::move(adapter));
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
    Utils::SaveToFileInSubdirectory(Utils::GetFileNameFromUrl(button), "cached");
    Utils::SaveToFileInSubdirectory("left-over", "old");
    Listener listener;
    TundrelLiveOpsManager::SetOfferListener(&listener);

    TundrelLiveOpsManager& adapter = Adapter();
    adapter.RetrieveOfferAssetUrls();
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return adapter.isOfferAssetsReady;
    }));
    EXPECT_EQ(listener.readyCount, 1);
    EXPECT_THAT(adapter.offerUrls, testing::UnorderedElementsAre(hero, button));
    ASSERT_EQ(adapter.purchaseOptions.size(), 1u);
    EXPECT_EQ(adapter.purchaseOptions[0].name, "gems");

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
    TundrelLiveOpsManager::SetOfferListener(nullptr);
}

TEST_F(LiveOpsTest, NothingIsAskedWhileTheToolIsOff) {
    ASSERT_TRUE(Start());
    TundrelLiveOpsManager& adapter = Adapter();
    adapter.RetrieveOfferAssetUrls();
    Step(30);
    EXPECT_TRUE(backend.Signed("/api/v2/offers/assets").empty());
    EXPECT_FALSE(adapter.isOfferAssetsReady);
}

}  // namespace
}  // namespace test

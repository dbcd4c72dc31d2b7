/*
 * Drives the live-ops adapter from the served asset list to the cached image files, and checks how
 * a purchase option's text fields are read. In the download test the backend names the image URLs,
 * the adapter compares them with the cache folder, and the listener hears when the artwork is
 * ready. The option test needs no server and runs on plain values.
 */
#include "publisher/liveops/live_ops_manager.h"

#include "publisher/core/utils.h"
#include "publisher/liveops/live_ops_fixture.h"

#include <filesystem>

namespace test {
namespace {

using namespace publisher;

TEST_F(LiveOpsTest, DownloadsTheMissingImagesKeepsTheCachedOnesAndDropsTheRest) {
    const std::string hero = images.Url("/hero.bmp"), button = images.Url("/button.bmp");
    Json option = {{"name", "gems"}, {"type", "soft_currency"}, {"value", "5"}};
    Json assets = {{"image_urls", {hero, button}}, {"purchase_options", Json::array({option})}};
    backend.On("/api/v2/offers/assets", Reply{.body = DumpJson(assets)});
    ASSERT_TRUE(Start());
    Enable();
    // Stored under the name derived from the button's URL, so the adapter finds this image present
    // and has just the hero to fetch.
    Utils::SaveToFileInSubdirectory(Utils::GetFileNameFromUrl(button), "cached");
    // No URL in the reply leads to this name, so the file must be gone once the assets are ready.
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
    const OfferAssetManager& kept = OfferAssetManager::GetInstance();
    EXPECT_THAT(kept.offerUrls, testing::UnorderedElementsAre(hero, button));
    ASSERT_EQ(kept.purchaseOptions.size(), 1u);
    EXPECT_EQ(kept.purchaseOptions[0].name, "gems");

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
    // The registration is static and both listeners are locals, so it is cleared before they go
    // out of scope.
    TundrelLiveOpsManager::SetOfferListener(nullptr);
}

TEST_F(LiveOpsTest, NothingIsAskedWhileTheToolIsOff) {
    ASSERT_TRUE(Start());
    TundrelLiveOpsManager& adapter = Adapter();
    // Enable() was not called, so no request may follow; the thirty steps give a wrongly sent one
    // time to reach the backend.
    adapter.RetrieveOfferAssetUrls();
    Step(30);
    EXPECT_TRUE(backend.Signed("/api/v2/offers/assets").empty());
    EXPECT_FALSE(adapter.isOfferAssetsReady);
}

TEST(PurchaseOptionTest, TheTypeIgnoresCaseAndTheAmountIsAWholeNumberOfAKnownType) {
    struct Case {
        const char* type;
        const char* value;
        PurchaseType expectedType;
        // Empty when the text is not wholly a number, does not fit an int or belongs to an unknown
        // type: "5 coins" fails on its tail, 99999999999 exceeds 2147483647, and the type "gems"
        // gives nothing even for "5".
        std::optional<int> amount;
    } cases[] = {
        {"soft_currency", "5", PurchaseType::SoftCurrency, 5},
        {"HARD_Currency", "120", PurchaseType::HardCurrency, 120},
        {"rewarded", "3", PurchaseType::Rewarded, 3},
        {"rewarded", "", PurchaseType::Rewarded, std::nullopt},
        {"soft_currency", "5 coins", PurchaseType::SoftCurrency, std::nullopt},
        {"soft_currency", "99999999999", PurchaseType::SoftCurrency, std::nullopt},
        {"gems", "5", PurchaseType::Unknown, std::nullopt},
    };
    for (const Case& test : cases) {
        const PurchaseOption option{.name = "pack", .type = test.type, .value = test.value};
        EXPECT_EQ(option.Type(), test.expectedType) << test.type;
        EXPECT_EQ(option.Amount(), test.amount) << test.type << " " << test.value;
    }
}

}  // namespace
}  // namespace test

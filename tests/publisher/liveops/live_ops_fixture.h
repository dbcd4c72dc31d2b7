/*
 * Points the live-ops code at servers the test controls and records what it reports back. The
 * constructor redirects the live-ops host and sets up the image routes before a test calls
 * Start(). After the start, Enable() switches the tool on and Adapter() hands a new adapter to the
 * core, while Listener keeps the calls that come back.
 */
#pragma once

#include "platform/settings.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/liveops/live_ops_manager.h"
#include "support/loopback_server.h"
#include "support/publisher_test.h"
#include "support/tiny_image.h"

#include <string>
#include <vector>

namespace test {

/// What the live-ops adapter told the game.
struct Listener final : publisher::IOfferListener {
    int readyCount = 0;
    std::vector<std::string> purchases;
    int shown = 0, dismissed = 0;
    void OnLiveOpsReady() override { ++readyCount; }
    void OnLiveOpsOfferPurchaseRequested(const publisher::PurchaseOption& option) override {
        // Names are kept in call order, so a repeated request for one option shows up as a second
        // entry.
        purchases.push_back(option.name);
    }
    void OnLiveOpsOfferShown(const std::vector<publisher::PurchaseOption>&) override { ++shown; }
    void OnLiveOpsOfferDismissed(const std::vector<publisher::PurchaseOption>&) override { ++dismissed; }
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
        // Keys and values are parallel lists matched by position, and the flag travels as the text
        // "true", not as a JSON boolean.
        publisher::RemoteConfig::GetInstance().Init(
            ToJsonText(Json{{"data", {{"keys", {"live_ops_tool_enabled"}}, {"values", {"true"}}}}}));
    }

    publisher::TundrelLiveOpsManager& Adapter() {
        auto adapter = std::make_unique<publisher::TundrelLiveOpsManager>();
        // Taken before the move, because the moved-from unique_ptr is null; the object itself
        // keeps its address.
        publisher::TundrelLiveOpsManager& kept = *adapter;
        Core().AddAdapters(std::move(adapter));
        Core().LiveOpsTundrelAdapter = &kept;  // the core fills its slots as it starts, which it has done
        return kept;
    }

    LoopbackServer images;
};

}  // namespace test

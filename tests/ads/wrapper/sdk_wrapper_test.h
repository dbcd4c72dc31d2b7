#pragma once

#include "ads/wrapper/px_advertisement_manager.h"
#include "platform/local/local_mediation.h"
#include "publisher/core/tundrel_core.h"
#include "support/engine_test.h"

namespace test {

/// The wrapper over the local mediation, started as the game starts it, beside an SDK core whose open response and
/// adapters a test sets first.
class SdkWrapperTest : public EngineTest {
protected:
    SdkWrapperTest() {
        World::Get().Build([] { GameObject::Create("sdk").Add<publisher::TundrelCore>(); });
        ads::PXAdvertisementManager::OnPentraxAdsSdkInitializedEvent().Subscribe(this, [this] { ++initialized; });
    }
    ~SdkWrapperTest() override { ads::PXAdvertisementManager::Reset(); }

    static publisher::TundrelCore& Core() { return *publisher::TundrelCore::Instance(); }

    /// Steps until the wrapper tells the game that it is ready.
    ads::PXAdvertisementManager& Start() {
        auto& wrapper = ads::PXAdvertisementManager::Instance();
        wrapper.rewardedAdResultCallback = [this](ads::PXRewardedAdResult result) { results.push_back(result); };
        wrapper.init(false);
        EXPECT_TRUE(StepUntil([&] { return initialized > 0; }, 3));
        return wrapper;
    }

    platform::LocalMediation& local = platform::LocalAds();
    int initialized = 0;
    std::vector<ads::PXRewardedAdResult> results;
};

}  // namespace test

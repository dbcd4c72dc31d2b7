/*
 * Flies coins from a spawner to the score counter and checks when they pay and where they end up.
 * SetUp builds a scene, a pool with a coin template and the spawner; a spawn then places coins
 * under the spawner at once, and stepping time lets them arrive, raise the score and return under
 * the pool. The profile lookup is tested on plain data without a scene.
 */
#include "framework/pool/pool_manager.h"
#include "framework/registry/singleton.h"
#include "framework/score/score_manager.h"
#include "metagame/coins/coin_spawner.h"
#include "support/game_scene.h"

namespace test {
namespace {

using metagame::Coin;
using metagame::CoinSpawner;

class CoinSpawnerTest : public EngineTest {
protected:
    void SetUp() override {
        scene = GameScene::Build();
        World::Get().Build([&] {
            auto& pool = GameObject::Create("pool").Add<framework::PoolManager>();
            pool.poolObjectList.push_back(framework::PoolObject::Of<Coin>(
                [](GameObject& root) -> Coin& {
                    root.Add<UiImage>();
                    // The test looks for this half scale on the pooled coins afterwards, so a
                    // scale left over from the flight would be noticed.
                    root.SetLocalScale(0.5f);
                    return root.Add<Coin>();
                },
                5));
            spawner = &GameObject::Create("coins").Add<CoinSpawner>();
            spawner->coinText = spawner->Object().AddChild("counter", {100, 400, 0});
            spawner->coinSpawnerData.coinProfileList = {{metagame::CoinType::Dollar, "coin"}};
        });
        Step();
    }

    GameScene scene;
    CoinSpawner* spawner = nullptr;
};

TEST_F(CoinSpawnerTest, EachCoinPaysAsItArrivesAndGoesBackToThePool) {
    spawner->SpawnCoins({}, 20, -1, true, true, false);
    const auto coins = spawner->Object().GetAllInChildren<Coin>();
    ASSERT_EQ(coins.size(), 20u);
    EXPECT_EQ(coins[0]->Object().Get<UiImage>()->icon, "coin");
    // The drop lasts at most 0.3 s and the flight 0.5 s.
    StepSeconds(0.55);
    const int early = scene.score->GameScore();
    // At 0.55 s some coins must still be on their way. The next 0.4 s bring the total to 0.95 s,
    // past the longest trip of 0.3 + 0.5 = 0.8 s, so the full 20 are paid.
    EXPECT_LT(early, 20);
    StepSeconds(0.4);
    EXPECT_GT(scene.score->GameScore(), early);
    EXPECT_EQ(scene.score->GameScore(), 20);
    EXPECT_TRUE(spawner->Object().GetAllInChildren<Coin>().empty());
    const auto pooled =
        framework::Singleton::Get<framework::PoolManager>()->Object().GetAllInChildren<Coin>(Include::Inactive);
    ASSERT_GE(pooled.size(), 20u);
    for (const Coin* coin : pooled) EXPECT_EQ(coin->Object().LocalScale(), Vec3(0.5f));

    spawner->SpawnCoins({}, 3, 0, false, false, true);
    // A spawn of zero coins adds none, even with 5 as its third argument: the three from the call
    // before are still the only ones. Those were spawned with 0 there and leave the score at 20.
    spawner->SpawnCoins({}, 0, 5, false, false, false);
    EXPECT_EQ(spawner->Object().GetAllInChildren<Coin>().size(), 3u);
    StepSeconds(0.6);
    EXPECT_EQ(scene.score->GameScore(), 20);
}

TEST(CoinSpawnerDataTest, ProfileOfTheTypeOrTheFirstOrNone) {
    metagame::CoinSpawnerData data;
    EXPECT_EQ(data.GetCoinProfile(), nullptr);
    data.coinProfileList = {{metagame::CoinType::Dollar, "dollar"}, {metagame::CoinType::StarCoin, "star"}};
    // The star profile is second in the list, so it was found by type and not by position. Custom
    // has no profile here and falls back to the first entry.
    EXPECT_EQ(data.GetCoinProfile()->coinSprite, "star");
    data.currentCoinType = metagame::CoinType::Custom;
    EXPECT_EQ(data.GetCoinProfile()->coinSprite, "dollar");
}

}  // namespace
}  // namespace test

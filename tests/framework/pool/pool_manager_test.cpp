/*
 * Follows coins through the pool manager, from a stock of three inactive objects to handing out,
 * growing and taking back.
 */
#include "framework/pool/pool_manager.h"
#include "support/engine_test.h"

namespace test {
namespace {

// Pool just counts its calls, so an object that is active after GetObject was switched on by the
// manager and not by the coin.
class Coin : public Component, public framework::IPoolable {
public:
    void Pool() override { ++pooled; }
    void Drop() override { Object().SetActive(false); }
    int pooled = 0;
};

using PoolManagerTest = EngineTest;

TEST_F(PoolManagerTest, HandsOutOldestFirstGrowsByTenAndTakesEachObjectBackOnce) {
    auto& pools = GameObject::Create("pools").Add<framework::PoolManager>();
    pools.poolObjectList.push_back(
        framework::PoolObject::Of<Coin>([](GameObject& root) -> Coin& { return root.Add<Coin>(); }, 3));
    pools.Initialize();
    // This refers into the list itself, so the list must not grow while it is in use.
    const auto& pool = pools.poolObjectList[0];
    ASSERT_EQ(pool.InactiveObjects().size(), 3u);
    const Ref<Component> first = pool.InactiveObjects()[0];

    Coin& a = pools.GetObject<Coin>();
    Coin& b = pools.GetObject<Coin>();
    pools.GetObject<Coin>();
    EXPECT_EQ(&a, first.Get());
    EXPECT_TRUE(a.Object().IsActiveSelf());
    EXPECT_EQ(a.pooled, 1);
    // The stock of three is used up, so ten more are made and one of them is handed out: 4 active,
    // 9 inactive.
    pools.GetObject<Coin>();
    EXPECT_EQ(pool.ActiveObjects().size(), 4u);
    EXPECT_EQ(pool.InactiveObjects().size(), 9u);

    pools.HideObject(b);
    // A second return of the same coin changes nothing, so the count is 10 and not 11.
    pools.HideObject(b);
    EXPECT_FALSE(b.Object().IsActiveSelf());
    EXPECT_EQ(pool.InactiveObjects().size(), 10u);
    EXPECT_EQ(&pools.GetObject<Coin>(), pool.ActiveObjects().back().Get());
    // A returned coin joins the end of the queue, behind the nine that were waiting.
    EXPECT_NE(&pools.GetObject<Coin>(), &b);
}

}  // namespace
}  // namespace test

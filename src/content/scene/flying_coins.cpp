#include "content/scene/flying_coins.h"

#include "engine/tween/tweens.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "framework/registry/singleton.h"
#include "framework/score/score_manager.h"
#include "metagame/coins/coin_spawner.h"

namespace content {
namespace {

constexpr std::string_view CoinIcon = "icons/coin.svg";
constexpr float CoinSize = 84;  ///< Canvas units: a little smaller than the counter's coin, which they fly into.
/// A wall passed sends ten; a run of bonus walls keeps a few bursts in the air at once.
constexpr int PooledCoins = 60;

/// Pops its object each time coins are earned, and each time a flying coin lands.
class CounterPop : public engine::Component {
public:
    static constexpr float Swell = 0.18f;         ///< Of its size.
    static constexpr float SwellSeconds = 0.07f;  ///< Real seconds each way.

private:
    void OnStart() override {
        if (auto* score = framework::Singleton::Get<framework::ScoreManager>())
            score->OnScoreIncreased.Subscribe(this, &CounterPop::Pop);
    }

    void Pop() {
        _pop.Kill();
        Object().SetLocalScale(1);
        _pop = engine::ScaleTo(Object(), engine::Vec3(1 + Swell), SwellSeconds)
                   .SetLoops(2, engine::LoopType::Yoyo)
                   .SetRealTime();
    }

    engine::Tween _pop;
};

metagame::Coin& FlyingCoin(engine::GameObject& root) {
    root.name = "flying coin";
    root.Add<engine::RectNode>().Anchor({0.5f, 0.5f}, {CoinSize, CoinSize});
    auto& image = root.Add<engine::UiImage>();
    image.icon = CoinIcon;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return root.Add<metagame::Coin>();
}

}  // namespace

framework::PoolObject FlyingCoinPool() {
    return framework::PoolObject::Of<metagame::Coin>(FlyingCoin, PooledCoins);
}

void AddFlyingCoins(engine::GameObject& canvas, engine::GameObject& counterCoin) {
    engine::GameObject& area = engine::Kit::Filling(canvas, "FlyingCoins");
    auto& spawner = area.Add<metagame::CoinSpawner>();
    spawner.coinText = counterCoin;
    if (engine::GameObject* counter = counterCoin.Parent()) counter->Add<CounterPop>();
    spawner.coinSpawnerData.coinProfileList = {{metagame::CoinType::StarCoin, std::string(CoinIcon)}};
}

}  // namespace content

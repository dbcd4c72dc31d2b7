#include "content/scene/flying_coins.h"

#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "metagame/coins/coin_spawner.h"

namespace content {
namespace {

constexpr std::string_view CoinIcon = "icons/coin.svg";
constexpr float CoinSize = 84;  ///< Canvas units: a little smaller than the counter's coin, which they fly into.
/// A wall passed sends ten; a run of bonus walls keeps a few bursts in the air at once.
constexpr int PooledCoins = 60;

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
    spawner.coinSpawnerData.coinProfileList = {{metagame::CoinType::StarCoin, std::string(CoinIcon)}};
}

}  // namespace content

#pragma once

#include "engine/engine.h"
#include "engine/ui/ui_image.h"
#include "framework/pool/pool_manager.h"

#include <functional>
#include <string>
#include <vector>

namespace metagame {

enum class CoinType { StarCoin = 0, BlueDiamond = 1, Dollar = 2, Custom = 3 };

struct CoinProfile {
    CoinType coinType = CoinType::StarCoin;
    std::string coinSprite;  ///< An icon name.
};

struct CoinSpawnerData {
    CoinType currentCoinType = CoinType::StarCoin;
    std::vector<CoinProfile> coinProfileList;

    /// The profile of the current type, else the first; null for an empty list.
    const CoinProfile* GetCoinProfile() const;
};

/// A pooled coin image that drops briefly, flies to the coin counter, shrinks and pays on arrival. Positions are local
/// under the spawner, in canvas units.
class Coin : public engine::Component, public framework::IPoolable {
public:
    engine::Event<int> OnCoinScored;

    void Build(engine::Vec3 pos, engine::Vec3 target, int addAmount, bool spread, framework::PoolManager* poolManager,
               bool useGravity, std::function<void(int)> onScoreAction, const std::string& coinSprite);
    void Pool() override {}
    void Drop() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    int _addAmount = 0;
    engine::Vec3 _targetPos{0};
    engine::Vec3 _startPos{0};
    engine::Vec2 _vel{0};
    float _animTimer = 0;
    engine::Ref<framework::PoolManager> _poolManager;
    engine::Connection _onScore;
    engine::Ref<engine::UiImage> _image;
    engine::Vec3 _localScale{1};
    float _delay = 0;
    bool _startPosSet = false;
};

/// Launches bursts of coins on the interface canvas toward the coin counter.
class CoinSpawner : public engine::Component {
public:
    static inline engine::Ref<CoinSpawner> Instance;

    engine::Ref<engine::GameObject> coinText;  ///< The coin counter, a sibling space of the coins.
    CoinSpawnerData coinSpawnerData;

    /// `overwriteValuePerCoin` -1 pays 1 a coin. Nothing for no coins.
    void SpawnCoins(engine::Vec3 worldPos, int coinParticleCount, int overwriteValuePerCoin, bool useWorldPos,
                    bool useGravity, bool useRandom);
    void IncreaseScore(int amount);

private:
    void OnCreate() override;

    std::string _coinSprite;
};

}  // namespace metagame

#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/levels/level_template_base.h"
#include "framework/state/game_state.h"

#include <functional>

#include <memory>
#include <string_view>
#include <vector>

namespace gameplay {

class CollectableController;
class EnemyBase;

/// The root of every level: it sets the scene up for the run, scales random-list content by distance, reports the
/// start at the first touch and hands the win to the framework once the bonus stage has ended.
class Level : public framework::LevelTemplateBase {
public:
    /// Game seconds between the win's save and the win panel when no level-end chain takes over.
    static constexpr double WinPanelDelay = 1;
    /// The rush of the ball leaving the road for the bonus stage.
    static constexpr std::string_view BonusEntrySound = "SFX_Speed_Boost";

    float minPlayerLevel = 10;
    float maxPlayerLevel = 60;
    engine::Ref<engine::MeshRenderer> roadRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> sideRoadMeshList;
    std::shared_ptr<engine::Material> skyboxMaterial;
    engine::Color fogColor = engine::Color::Hex(0xCDEBFF);
    std::shared_ptr<engine::Material> roadMaterial, sideMaterial;
    std::shared_ptr<engine::Material> sideRoadMaterial, sideRoadSideMaterial, sideRoadSecondSideMaterial;

    /// The live level, or null.
    static Level* Current();

    float MinPlayerLevel() const { return minPlayerLevel; }
    float MaxPlayerLevel() const { return maxPlayerLevel; }
    bool IsStarted() const { return _isStarted; }
    bool IsGameStarted() const { return _isGameStarted; }
    static bool UseDistanceBasedRandomScale();

    void EndLevel();
    void ShowProgressUI();
    /// Runs once the level has started; the win's level-end chain can take over from `ShowProgressUI`.
    std::function<void()> levelEndChain;

    const std::vector<CollectableController*>& MainRoadCollectables() const { return _mainRoadCollectables; }
    const std::vector<CollectableController*>& SideRoadCollectables() const { return _sideRoadCollectables; }
    const std::vector<EnemyBase*>& Enemies() const { return _enemies; }

    engine::Event<> OnWinAction;
    engine::Event<> OnLoseAction;
    engine::Event<> OnLevelStartedAction;

    /// The distance-based random scale (applied at the start step).
    void ApplyDistanceBasedRandomScale();
    /// The remote look overrides of this level number (applied at the start step).
    void CheckRemote();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnGameStateChanged(framework::GameState state);
    void StartLevel();

    std::vector<CollectableController*> _mainRoadCollectables;
    std::vector<CollectableController*> _sideRoadCollectables;
    std::vector<EnemyBase*> _enemies;
    bool _isStarted = false;
    bool _isGameStarted = false;
    bool _isLevelEnd = false;
};

}  // namespace gameplay

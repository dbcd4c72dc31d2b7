#pragma once

#include "engine/spline/spline_follower.h"
#include "engine/ui/world_text.h"
#include "gameplay/detector/player_detector.h"

namespace gameplay {

class BallLocomotion;
class BallManager;
class BallScaleHandler;
class PlayerManager;

/// A numbered enemy ball on a spline of its own: red while bigger than the player, green once it can be eaten.
class EnemyBase : public engine::Component {
public:
    static constexpr std::string_view LEVEL_TEXT_Prefix = "L.";
    static constexpr std::string_view Level_Text_Suffix = "";
    static constexpr float SpentShrinkSeconds = 0.4f;

    int numberLevel = 1;
    int damageAmount = 3;
    engine::Ref<engine::WorldText> numberLevelTextHolder;
    engine::Ref<engine::GameObject> greenTextBg;
    engine::Ref<engine::GameObject> redTextBg;
    engine::Ref<engine::GameObject> textPositionSetter;
    engine::Ref<engine::SplineFollower> follower;
    engine::Ref<PlayerDetector> playerDetector;
    engine::Ref<engine::GameObject> redSphere;
    engine::Ref<engine::GameObject> greenSphere;

    int NumberLevel() const { return numberLevel; }
    void SetNumberLevel(int value) { numberLevel = value; }
    /// The percent of the follower on its own object, else of `follower`; 0 without either.
    double Percent() const;
    void SetStartingValues();
    void ApplyScaleValues();
    void SetLevelNumberText(int number);
    void ChangeSphereColor(int playerLevel);
    static void SwitchObjects(const engine::Ref<engine::GameObject>& from, const engine::Ref<engine::GameObject>& to);
    void StartDetectedMovement(PlayerManager& playerManager, bool atFrontPlayer);
    void OnInteractedWithPlayer(PlayerManager& playerManager, bool atPlayerFront);
    void Die(double percent);
    bool IsRed() const;

    engine::Event<int> OnNumberLevelChanged;

private:
    void OnStart() override;
    void OnDisable() override;
    void WatchPlayer();

    BallManager* _ballManager = nullptr;
    BallLocomotion* _ballLocomotion = nullptr;
    BallScaleHandler* _ballScaleHandler = nullptr;
    engine::Ref<PlayerManager> _watchedPlayer;
    bool _isSpent = false;
};

}  // namespace gameplay

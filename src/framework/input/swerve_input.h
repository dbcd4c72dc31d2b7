#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "framework/input/input_manager.h"
#include "framework/state/game_state.h"

#include <functional>

namespace framework {

/// What steers: the player ball and the bonus stage reach the ball's controller through this.
class IInputController {
public:
    virtual ~IInputController() = default;
    virtual engine::Event<>& OnFirstTouch() = 0;
    virtual bool DisableInput() const = 0;
    virtual void SetDisableInput(bool isDisabled) = 0;
    virtual bool TouchStarted() const = 0;
    virtual void SetTouchStarted(bool isStarted) = 0;
    virtual void StartTouch(InputManager& sender, const TouchEventArgs& args) = 0;
    virtual void PerformingTouch(InputManager& sender, const TouchEventArgs& args) = 0;
    virtual void EndTouch(InputManager& sender, const TouchEventArgs& args) = 0;
};

/// The swerve tuning. Each value is read through the remote configuration with the value here as its default.
struct HorizontalSwerveSettings {
    /// Finger travel is measured in pixels of a screen this wide, so a drag of the same share of the screen steers
    /// the same at any window size.
    static constexpr float ReferenceScreenWidth = 1080;
    static constexpr std::string_view SwerveSpeedKey = "v1_swerve_speed";
    static constexpr std::string_view MinDistanceToMoveKey = "v1_min_distance_to_move";
    static constexpr std::string_view MinSwerveDeltaKey = "v1_min_swerve_distance";

    float swerveSpeed = 1;
    /// Metres of lateral movement per reference pixel of finger travel: with the ball's bound of 4 m, a drag across
    /// half the screen takes it from one edge of the road to the other.
    float minDistanceToMove = 8.0f / 540.0f;
    /// Reference pixels of travel below which a move is not a swerve.
    float minSwerveDelta = 3;

    /// Screen pixels as pixels of the reference width.
    static float ToReferencePixels(float pixels);

    float SwerveSpeed() const;
    float MinDistanceToMove() const;
    float MinSwerveDelta() const;
};

enum class SwerveUpdateType { Normal = 0, Fixed = 1 };

/// Turns sideways drags into the lateral local position of a target, within ±`xBound`, tilting it while it moves.
/// In the rail's physics mode it moves nothing and reports the drag as left and right instead.
class HorizontalSwerveInputController : public engine::Component, public IInputController {
public:
    HorizontalSwerveSettings swerveSettings;
    float xBound = 4;  ///< Metres either side of the centre.
    bool rotateObject = false;
    float rotateAngle = 0;  ///< Degrees; 0 becomes 30 at the start when tilting.
    SwerveUpdateType updateType = SwerveUpdateType::Normal;
    engine::Ref<engine::GameObject> targetTransform;
    engine::Ref<engine::GameObject> parentTransform;  ///< Gives the right direction; the target's parent by default.
    /// True while the rail carries the ball in physics mode; set by the rail.
    std::function<bool()> isInPhysicsMode;

    void Init() { _isInitialized = true; }
    float XBound() const { return xBound; }
    void SetXBound(float bound) { xBound = bound; }
    void SetCurrentPos(engine::Vec3 position) { _currentPos = position; }
    float MinDistanceToMove() const { return swerveSettings.MinDistanceToMove(); }
    float MinSwerveDelta() const { return swerveSettings.MinSwerveDelta(); }
    void RotateToZeroByYAxis(float duration);

    engine::Event<>& OnFirstTouch() override { return _onFirstTouch; }
    bool DisableInput() const override { return _disableInput; }
    void SetDisableInput(bool isDisabled) override { _disableInput = isDisabled; }
    bool TouchStarted() const override { return _contractTouchStarted; }
    void SetTouchStarted(bool isStarted) override { _contractTouchStarted = isStarted; }
    void StartTouch(InputManager& sender, const TouchEventArgs& args) override;
    void PerformingTouch(InputManager& sender, const TouchEventArgs& args) override;
    void EndTouch(InputManager& sender, const TouchEventArgs& args) override;

    void DisableInputByGameState(GameState state);
    void DisableInputByRoadTransition() { _disableInput = true; }
    void EnableInputByRoadTransition(engine::Vec3 position);

    engine::Event<float> OnSwerveRight;  ///< Reference pixels of travel.
    engine::Event<float> OnSwerveLeft;
    engine::Event<> OnEndedTouch;
    engine::Event<> OnHoldingAndNotSwerving;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    bool OffCheck(engine::Vec2 position);
    bool UiCheck(engine::Vec2 position);
    void StartCheck(engine::Vec2 position);
    void PerformCheck();
    void EndCheck();
    void EndTouchNow();
    void Move(engine::Vec2 position, float stepTime);
    void SwerveStep(engine::Vec2 position, float stepTime);
    void TiltToward(float angle, float stepTime);
    bool UsesPointer() const { return !_usingTouchInput && !LoadingStateHandler::InLoadingScreen(); }

    engine::Event<> _onFirstTouch;
    engine::Vec3 _currentPos{0};
    engine::Vec2 _cachedCurrentTouchPos{0};
    engine::Vec2 _cachedOldTouchPos{0};
    engine::Tween _rotateTween;
    bool _disableInput = false;
    bool _contractTouchStarted = false;
    bool _isFirstTouch = false;
    bool _touchStarted = false;
    bool _touchPerforming = false;
    bool _touchEnded = false;
    bool _usingTouchInput = false;
    bool _isInitialized = false;
};

}  // namespace framework

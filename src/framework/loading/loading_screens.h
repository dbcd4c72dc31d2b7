#pragma once

#include "engine/engine.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace framework {

/// Shows the studio's logo for a moment, then loads the next scene in build order.
class LogoScreen : public engine::Component {
public:
    float delayTime = 2;  ///< Game seconds.

private:
    void OnStart() override { ShowThenGoOn(); }
    engine::Task<> ShowThenGoOn();
};

/// The loading screen: raises the loading flag, waits, and loads the game scene in place of the loaded ones. The flag
/// drops a little after the screen is gone.
class ScreenLoader : public engine::Component {
public:
    static constexpr float FlagDropSeconds = 0.3f;

    std::string targetSceneName = "GameScene";
    float delayTime = 5;  ///< Game seconds, when the remote delay is not used.
    /// Waits the remote first-loading delay instead of `delayTime`.
    bool canDelay = false;
    engine::Ref<engine::GameObject> canvasGO;

    /// Shows the screen and loads, leaving the loading flag as it is.
    void LoadScene();

private:
    void OnStart() override;
    void OnDestroy() override;
    engine::Task<> LoadAfterDelay();
};

/// Cycles the texts of a loading label, one every 0.3 seconds.
class LoadingScreenAnimation : public engine::Component {
public:
    static constexpr float StepSeconds = 0.3f;

    engine::Ref<engine::Text> loadingText;
    std::vector<std::string> stringPatternList;
    std::vector<std::string> texts{"Loading", "Loading.", "Loading..", "Loading..."};

private:
    void OnStart() override;
    void OnUpdate() override;

    float _timer = 0;
    std::size_t _textIndex = 1;
};

/// Kept across scene loads: it changes the loading flag a little later, so that the first touches of the game scene
/// do not steer. Only the first one lives; later ones remove themselves.
class BetweenScenesValueSetter : public engine::Component {
public:
    static BetweenScenesValueSetter* Instance();

    /// Replaces a change still waiting.
    void SetLoadingScreenValueLate(float duration, bool loadingStatus);

private:
    void OnCreate() override;
    void OnDisable() override;

    engine::Connection _loadingStatusSetterRoutine;
    bool _toRoutineCompleteValue = false;
    bool _wasStarted = false;
};

}  // namespace framework

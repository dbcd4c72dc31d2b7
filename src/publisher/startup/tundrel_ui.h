#pragma once

#include "engine/core/json.h"
#include "engine/engine.h"

#include <optional>
#include <string>

namespace publisher {

using namespace engine;

/// The first scene's behaviour: it starts the SDK, runs the terms and consent steps and then loads the game scene,
/// once, and never before the remote minimum time after start.
class TundrelUI final : public Component {
public:
    static constexpr int GameSceneIndex = 1;
    static constexpr float DefaultMinimumLoadSeconds = 2.5f;

    ~TundrelUI() override;
    static TundrelUI* Instance();

    void Init();
    void ShowLoaderUI();
    void PlayGame();
    void LoadGameSceneWithCmp(std::optional<std::string> trackingStatus);
    void SetAttributionSharingOptions();
    void LoadGameScene();
    bool HasLoadedGameScene() const { return _isGameSceneRequested; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnOpen(bool isRequired, const Json& tos);

    Ref<GameObject> _loaderUI;
    double _startTime = 0;  ///< Game seconds.
    bool _isGameSceneRequested = false;
};

}  // namespace publisher

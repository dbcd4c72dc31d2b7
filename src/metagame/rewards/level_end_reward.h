#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/helpers/live_objects.h"

#include <string>

namespace metagame {

struct CosmeticData;

/// A panel that grows a reward bar by a fixed step per level, with a rewarded and a decline button. A tool for
/// trying the look out: nothing writes its progress back, and its buttons grant nothing.
class LevelEndRewardContainer : public engine::Component {
public:
    static constexpr float FillSeconds = 1;
    static constexpr double DeclineDelaySeconds = 3;  ///< Real seconds after the bar has grown.

    engine::Ref<engine::UiImage> fillImage;  ///< A filled image.
    engine::Ref<engine::UiImage> shadowImage;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Button> rewardedButton;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::UiImage> rewardedButtonImage;
    engine::Ref<engine::UiImage> noThanksButtonImage;
    std::string rewardedButtonSprite;  ///< Icon names.
    std::string collectButtonSprite;

    /// Starts from the record's saved percentage and grows by one level's step.
    void Initialize(const std::string& targetItemColorSprite, const std::string& targetItemShadowSprite);
    void RewardedButton_Click();
    void CollectButton_Click();
    void DestroyLevelEndRewardPanel();

    int SavedProgress() const { return _savedProgress; }

private:
    void OnDisable() override;
    void ShowProgress(float value);

    int _savedProgress = 0;   ///< Percent.
    int _levelProgress = 25;  ///< Percent added per level.
    engine::Tween _fillTween;
    engine::Tween _delayTween;
};

/// Makes a reward panel when the key A goes down, and notes the item scheduled for the level just won.
class LevelEndRewardManager : public engine::Component, public framework::IHalvexObject {
public:
    static constexpr engine::Key PanelKey = 'a';
    static constexpr double SubscribeDelaySeconds = 0.1;

    engine::Template<LevelEndRewardContainer> levelEndRewardContainer;
    std::string color;  ///< Icon names handed to the panel.
    std::string shadow;

    int InstanceID() const override { return _instanceId; }
    bool IsInit() const { return _isInit; }
    void FireOnLevelEnd();
    const CosmeticData* TargetCosmeticData() const { return _targetCosmeticData; }

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::Task<> StartRoutine();

    int _instanceId = 0;
    bool _isInit = false;
    const CosmeticData* _targetCosmeticData = nullptr;
};

}  // namespace metagame

#pragma once

#include "engine/core/curve.h"
#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

#include <map>
#include <string>
#include <vector>

namespace metagame {

/// One part of a segmented progress bar: a toggle whose mark shows whether the part is done or under way.
class ProgressToggle : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::UiImage> toggleCheckImage;

    /// The scale it was made at, to which every pulse returns.
    engine::Vec3 BaseScale() const { return _baseScale; }
    void Show(bool isOn, const std::string& icon);
    /// Eases to `target` at `scaleSpeed` of the way per second, replacing an ease under way.
    void ScaleTo(engine::Vec3 target, float scaleSpeed);

private:
    void OnCreate() override { _baseScale = Object().LocalScale(); }
    engine::Task<> ScaleRoutine(engine::Vec3 target, float scaleSpeed);

    engine::Vec3 _baseScale{1};
};

/// A segmented progress bar: parts begin one after another, progress fills the current part, and the end of the
/// level pays out the whole progress in flying coins. Callers: `InitProgressSlider`, then `SetProgressPart` for each
/// part and `IncreaseProgress` as progress is made, then `EndProgress`.
class ProgressManager : public engine::Component {
public:
    static inline engine::Ref<ProgressManager> Instance;
    static constexpr int CoinsPerPayout = 20;
    static constexpr float BoingSeconds = 0.5f;  ///< Added by each pulse of the timer label.

    engine::Ref<engine::UiImage> progressImage;
    float fillSpeed = 1;  ///< Fill per second.
    engine::Ref<engine::GameObject> coinSpawnRoot;
    engine::Ref<engine::GameObject> textSpawnRoot;
    std::vector<std::string> motivationTexts;
    engine::Template<ProgressToggle> partToggleTemplate;
    int partCount = 1;
    engine::Ref<engine::GameObject> partToggleSpawnRoot;
    float highlightScaleRate = 1.25f;
    float scaleSpeed = 1;
    std::string completedPartToggleSprite = "check.svg";  ///< Icon names under `assets/icons/`.
    std::string currentPartToggleSprite = "star.svg";
    engine::Ref<engine::Text> timerTextField;
    std::vector<std::string> timerWarningText;
    engine::Ref<engine::GameObject> timerComboTextStartParent;
    engine::Curve boingScaleCurve = engine::Curve::Linear(0, 1, 1, 1);
    engine::Ref<engine::Button> retryButton;

    engine::Event<> OnProgressIncreasedAction;
    engine::Event<> OnProgressFinishedAction;

    float CurrentProgressPercent() const { return _currentProgressPercent; }
    float MaxProgressValue() const { return _maxProgressValue; }
    float LevelProgressScore() const { return _levelProgressScore; }
    std::size_t PartToggleCount() const { return _toggles.size(); }
    ProgressToggle* PartToggle(int index) const;

    void InitProgressSlider();
    /// Nothing for a part without a toggle, negative ones included.
    void SetProgressPart(int partIndex, float maxProgressValue);
    void IncreaseProgress(float progress);
    void DecreaseProgress(float progress);
    void ResetAll();
    /// Pays the level's progress once, through the coins as they arrive.
    void EndProgress();
    void OnProgressFinished() { OnProgressFinishedAction.Raise(); }
    void SpawnText(const std::string& overrideText, float duration);
    void SpawnComboText(int value);
    void PlayBoingTimer();
    void EnableRetryButton(bool isEnabled);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void UpdatePercent();
    engine::Task<> BoingRoutine();

    std::map<int, engine::Ref<ProgressToggle>> _toggles;
    float _currentProgressPercent = 0;
    float _maxProgressValue = 0;
    float _levelProgressScore = 0;
    float _partProgress = 0;
    float _boingTimeLeft = 0;
    bool _isBoinging = false;
    engine::Vec3 _timerBaseScale{1};
};

}  // namespace metagame

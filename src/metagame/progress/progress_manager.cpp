/*
 * Keeps the score of the current part and of the whole level, and shows it through a bar, a row of
 * toggles, flying coins and texts. Progress changes both scores at once, but the bar gets a target
 * share, which OnUpdate approaches frame by frame. Starting a part resets the part score and
 * leaves the level score, from which EndProgress works out the payout. A combo text calls back
 * into PlayBoingTimer as it nears the timer label.
 */
#include "metagame/progress/progress_manager.h"

#include "engine/tween/tweens.h"
#include "framework/game/game_manager.h"
#include "framework/registry/list_extensions.h"
#include "framework/registry/singleton.h"
#include "metagame/coins/coin_spawner.h"
#include "metagame/progress/floating_text_manager.h"

namespace metagame {
namespace {

constexpr float TextSpeed = 5;
constexpr float ComboDuration = 5;
constexpr float BoingCycleRate = 2;  ///< Cycles of the boing curve per second.

}  // namespace

void ProgressToggle::Show(bool isOn, const std::string& icon) {
    if (toggle) toggle->SetIsOn(isOn, false);
    // An empty name keeps the image already shown.
    if (toggleCheckImage && !icon.empty()) toggleCheckImage->icon = "icons/" + icon;
}

void ProgressToggle::ScaleTo(engine::Vec3 target, float scaleSpeed) {
    // Two routines would otherwise write the same scale in turn.
    StopRoutines();
    ScaleRoutine(target, scaleSpeed);
}

engine::Task<> ProgressToggle::ScaleRoutine(engine::Vec3 target, float scaleSpeed) {
    const engine::Vec3 start = Object().LocalScale();
    // Zero would be a divisor below, so such speeds jump straight to the target.
    if (scaleSpeed <= 0) {
        Object().SetLocalScale(target);
        co_return;
    }
    // A rate of 1 / seconds, whose first drawn frame already carries its share.
    co_await engine::TweenRoutine(
        *this, &Object(), 1 / scaleSpeed, engine::Time::Delta(),
        [this, start, target](float t) { Object().SetLocalScale(t >= 1 ? target : start + (target - start) * t); });
}

void ProgressManager::OnCreate() {
    Instance = this;
    if (timerTextField) {
        // Read before any pulse, since BoingRoutine multiplies this scale and returns to it.
        _timerBaseScale = timerTextField->Object().LocalScale();
        timerTextField->Object().SetActive(false);
    }
}

void ProgressManager::OnStart() {
    EnableRetryButton(false);
}

void ProgressManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

// Null for an index with no toggle, which lets SetProgressPart ask for the part before the first.
ProgressToggle* ProgressManager::PartToggle(int index) const {
    const auto found = _toggles.find(index);
    return found == _toggles.end() ? nullptr : found->second.Get();
}

void ProgressManager::OnUpdate() {
    if (!progressImage) return;
    progressImage->fillAmount =
        engine::MoveTowards(progressImage->fillAmount, _currentProgressPercent, fillSpeed * engine::Time::Delta());
}

void ProgressManager::InitProgressSlider() {
    for (const auto& [index, toggle] : _toggles)
        if (toggle) toggle->Object().Destroy();
    _toggles.clear();
    if (partToggleTemplate) {
        for (int i = 0; i < partCount; ++i) {
            ProgressToggle& made = engine::Instantiate(partToggleTemplate, partToggleSpawnRoot.Get());
            made.Show(false, "");
            _toggles[i] = made;
        }
    }
    // Runs without a template too, to clear the scores of an earlier level.
    ResetAll();
}

void ProgressManager::ResetAll() {
    for (const auto& [index, toggle] : _toggles)
        if (toggle) toggle->Show(false, "");
    _partProgress = _currentProgressPercent = _maxProgressValue = _levelProgressScore = 0;
    // Set directly, as OnUpdate would let the bar slide back to zero.
    if (progressImage) progressImage->fillAmount = 0;
}

void ProgressManager::SetProgressPart(int partIndex, float maxProgressValue) {
    ProgressToggle* current = PartToggle(partIndex);
    if (!current) return;
    _maxProgressValue = maxProgressValue;
    _currentProgressPercent = 0;
    if (ProgressToggle* previous = PartToggle(partIndex - 1)) {
        previous->Show(true, completedPartToggleSprite);
        previous->ScaleTo(previous->BaseScale(), scaleSpeed);
    }
    _partProgress = 0;
    if (progressImage) progressImage->fillAmount = 0;
    current->Show(true, currentPartToggleSprite);
    current->ScaleTo(current->BaseScale() * highlightScaleRate, scaleSpeed);
}

void ProgressManager::UpdatePercent() {
    // 3 of 10 gives 0.3 and 12 of 10 gives 1; while the maximum is 0 the share stays 0.
    _currentProgressPercent = _maxProgressValue == 0 ? 0 : std::clamp(_partProgress / _maxProgressValue, 0.0f, 1.0f);
}

// The scores are updated first, so that listeners read the new values. Points above the maximum
// still count for the level, and each call that leaves the part full raises the finished event.
void ProgressManager::IncreaseProgress(float progress) {
    _partProgress += progress;
    UpdatePercent();
    _levelProgressScore += progress;
    OnProgressIncreasedAction.Raise();
    if (_currentProgressPercent >= 1) OnProgressFinishedAction.Raise();
}

void ProgressManager::DecreaseProgress(float progress) {
    // The part score may go below zero and must then be made up: 2 less 5 plus 4 leaves 1.
    _partProgress -= progress;
    UpdatePercent();
    _levelProgressScore -= progress;
}

void ProgressManager::EndProgress() {
    // The score is split over 20 coins and rounded: 47 gives 2 per coin, 40 in all, and 9 gives
    // nothing.
    const int valuePerCoin = engine::RoundToInt(_levelProgressScore / CoinsPerPayout);
    if (valuePerCoin > 0) {
        if (CoinSpawner* coins = CoinSpawner::Instance.Get())
            coins->SpawnCoins({}, CoinsPerPayout, valuePerCoin, false, true, false);
        else if (auto* game = framework::Singleton::Get<framework::GameManager>(); game && game->scoreManager)
            game->scoreManager->IncreaseScore(engine::SaturatingMultiply(valuePerCoin, CoinsPerPayout));
    }
    // The map is ordered by index, so its last entry is the final part, which no later
    // SetProgressPart marks as done.
    if (!_toggles.empty())
        if (ProgressToggle* last = _toggles.rbegin()->second.Get()) {
            last->Show(true, completedPartToggleSprite);
            last->ScaleTo(last->BaseScale(), scaleSpeed);
        }
}

void ProgressManager::SpawnText(const std::string& overrideText, float duration) {
    FloatingTextManager* texts = FloatingTextManager::Instance.Get();
    if (!texts) return;
    std::string text = overrideText;
    if (text.empty() && !motivationTexts.empty()) text = framework::HxRandomItem(motivationTexts);
    if (text.empty()) return;
    texts->PlayFloatingText(text, duration, {}, textSpawnRoot.Get(), false, TextSpeed);
}

void ProgressManager::SpawnComboText(int value) {
    FloatingTextManager* texts = FloatingTextManager::Instance.Get();
    // The label is the flight's target and is dereferenced below.
    if (!texts || !timerTextField) return;
    texts->PlayComboText(value, "+" + std::to_string(value) + "sec", ComboDuration, timerComboTextStartParent.Get(),
                         &timerTextField->Object(), TextSpeed);
}

void ProgressManager::PlayBoingTimer() {
    // Added before the routine starts, because its loop ends as soon as no time is left.
    _boingTimeLeft += BoingSeconds;
    // One pulse at a time: further calls lengthen it, so that it ends on the label's own scale.
    if (!_isBoinging) BoingRoutine();
}

engine::Task<> ProgressManager::BoingRoutine() {
    if (!timerTextField) co_return;
    _isBoinging = true;
    float cycle = 0;
    while (_boingTimeLeft > 0 && timerTextField) {
        _boingTimeLeft -= engine::Time::Delta();
        cycle += BoingCycleRate * engine::Time::Delta();
        if (cycle > 1) cycle = 0;
        timerTextField->Object().SetLocalScale(_timerBaseScale * boingScaleCurve.Evaluate(cycle));
        co_await engine::EndOfFrame();
    }
    // The last frame can overshoot: 0.01 left less 0.02 is -0.01, which would shorten the next
    // pulse.
    _boingTimeLeft = 0;
    if (timerTextField) timerTextField->Object().SetLocalScale(_timerBaseScale);
    _isBoinging = false;
}

void ProgressManager::EnableRetryButton(bool isEnabled) {
    if (retryButton) retryButton->Object().SetActive(isEnabled);
}

}  // namespace metagame

/*
 * Runs the timed steps between scenes: the logo wait, the loading screen with its animated label,
 * and the late drop of the loading flag. ScreenLoader raises the flag at its start, waits, and
 * loads the target scene; its own destruction then schedules the drop. That drop goes through the
 * kept setter when there is one, because the setter outlives the scene that asked for it.
 */
#include "framework/loading/loading_screens.h"

#include "engine/scene/required_fields.h"
#include "engine/scene/scenes.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "framework/state/game_state.h"

namespace framework {
namespace {

engine::Ref<BetweenScenesValueSetter> keptSetter;

}  // namespace

engine::Task<> LogoScreen::ShowThenGoOn() {
    co_await engine::Seconds(delayTime);
    engine::Scenes::Load(engine::Scenes::ActiveIndex() + 1);
}

void ScreenLoader::OnStart() {
    LoadingStateHandler::ChangeLoadingStatus(true);
    LoadScene();
}

void ScreenLoader::LoadScene() {
    if (canvasGO) canvasGO->SetActive(true);
    LoadAfterDelay();
}

engine::Task<> ScreenLoader::LoadAfterDelay() {
    if (canDelay) {
        const float delay = PublisherExtension::GetRemoteFloat(MonetizationRemoteKeys::DelayFirstLoadingDuration, 1);
        // A remote delay of 0 skips the wait entirely, so the scene load is requested at once.
        if (delay != 0) co_await engine::Seconds(delay);
    } else {
        co_await engine::Seconds(delayTime);
    }
    engine::Scenes::Load(targetSceneName);
}

void ScreenLoader::OnDestroy() {
    if (BetweenScenesValueSetter* setter = BetweenScenesValueSetter::Instance()) {
        setter->SetLoadingScreenValueLate(FlagDropSeconds, false);
        return;
    }
    // Without a kept setter the flag must still drop, or touches would never steer again.
    engine::CallAfter(engine::Lifetime::Process(), FlagDropSeconds,
                      [] { LoadingStateHandler::ChangeLoadingStatus(false); });
}

void LoadingScreenAnimation::OnStart() {
    // A list set by the content replaces the default texts as a whole.
    if (!stringPatternList.empty()) texts = stringPatternList;
}

void LoadingScreenAnimation::OnUpdate() {
    _timer += engine::Time::Delta();
    if (_timer < StepSeconds || texts.empty()) return;
    _timer = 0;
    // The texts are public and may have become fewer since the last step, so the index is checked
    // again before use.
    if (_textIndex >= texts.size()) _textIndex = 0;
    if (loadingText) loadingText->text = texts[_textIndex];
    _textIndex = _textIndex + 1 >= texts.size() ? 0 : _textIndex + 1;
}

BetweenScenesValueSetter* BetweenScenesValueSetter::Instance() {
    return keptSetter.Get();
}

void BetweenScenesValueSetter::OnCreate() {
    // A duplicate leaves keptSetter alone, which is how OnDisable can later tell it from the kept
    // one.
    if (keptSetter) {
        Destroy();
        return;
    }
    keptSetter = this;
    Object().KeepAcrossLoads();
}

void BetweenScenesValueSetter::SetLoadingScreenValueLate(float duration, bool loadingStatus) {
    _toRoutineCompleteValue = loadingStatus;
    _wasStarted = true;
    // Without this, an earlier change still waiting could fire after the new one and overwrite its
    // value.
    _loadingStatusSetterRoutine.Disconnect();
    _loadingStatusSetterRoutine =
        engine::CallAfter(this, duration, [loadingStatus] { LoadingStateHandler::ChangeLoadingStatus(loadingStatus); });
}

void BetweenScenesValueSetter::OnDisable() {
    // Being disabled must not lose a requested change, so the kept setter applies it immediately.
    // A duplicate, or a setter that was never asked for a change, leaves the flag alone.
    if (!_wasStarted || keptSetter.Get() != this) return;
    _loadingStatusSetterRoutine.Disconnect();
    LoadingStateHandler::ChangeLoadingStatus(_toRoutineCompleteValue);
}

namespace {

const engine::Requires<ScreenLoader> screenLoaderNeeds([](const ScreenLoader& loader, engine::RequiredFields& field) {
    field("canvasGO", loader.canvasGO);
});

const engine::Requires<LoadingScreenAnimation> loadingScreenAnimationNeeds([](const LoadingScreenAnimation& animation,
                                                                              engine::RequiredFields& field) {
    field("loadingText", animation.loadingText);
});

}  // namespace

}  // namespace framework

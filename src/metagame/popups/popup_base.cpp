/*
 * Runs a popup's life from building through an animated opening to closing. `BuildPopup` must come
 * before the first open, because it records the panel's scale and position and the background's
 * alpha, which the openings animate towards. The loading flag spans the opening and blocks a
 * second one. Closing hides a persistent popup for reuse and destroys any other, then signals the
 * popup manager and the subscribers.
 */
#include "metagame/popups/popup_base.h"

#include "engine/scene/required_fields.h"
#include "engine/tween/tweens.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "metagame/popups/popup_manager.h"

namespace metagame {

framework::GameManager* PopupBase::GameManagerOfScene() {
    return framework::Singleton::Get<framework::GameManager>();
}

void PopupBase::RegisterEvents() {
    if (closeButton) _closeClick = closeButton->OnClick.Subscribe(this, &PopupBase::OnCloseButtonClicked);
}

void PopupBase::UnregisterEvents() {
    _closeClick.Disconnect();
}

void PopupBase::BuildPopup() {
    if (framework::GameManager* game = GameManager()) _audioManager = game->audioManager;
    // Taken before any opening has run; later the panel may be at scale 0 and the background at
    // alpha 0.
    RememberRestingLook();
    RegisterEvents();
    SetButtons();
    OnBuilt.Raise();
    // Set after the event, so handlers of `OnBuilt` still see a popup that is not marked as built.
    _isBuilt = true;
}

void PopupBase::SetButtons() {
    if (!closeButton) return;
    closeButton->Object().SetActive(hasCloseButton);
    if (closeButtonDuration > 0) {
        closeButton->Object().SetActive(false);
        // Drops a timer left by an earlier call, so that the button is not shown sooner than the
        // new delay.
        _delayedClose.Disconnect();
        _delayedClose = engine::CallAfter(this, closeButtonDuration, &PopupBase::DelayedCloseOpen);
    }
}

void PopupBase::DelayedCloseOpen() {
    if (closeButton) closeButton->Object().SetActive(true);
}

void PopupBase::OnPopupOpened() {
    if (_isLoading) return;
    // Activated before the routine starts, since hiding the object is what stops it.
    if (isPersistent) Object().SetActive(true);
    _isOpen = true;
    // Set before the routine, which can finish within this call, for example without a panel. Set
    // afterwards, the flag would stay on and block later openings.
    _isLoading = true;
    OpeningRoutineMain();
    // Raised when the opening starts, not when its animation ends.
    OnOpened.Raise();
}

engine::Task<> PopupBase::OpeningRoutineMain() {
    switch (openingType) {
    case OpeningType::Position: co_await PositionOpening(); break;
    case OpeningType::SyncedPositionAndScale: co_await PositionAndScaleSyncOpening(); break;
    default: co_await ScaleOpening(); break;
    }
}

engine::Task<> PopupBase::ScaleOpening() {
    // Not awaited, so the fade runs beside the panel. The panel alone ends the loading: with 0.3
    // seconds for it and 0.5 for the fade, loading ends at 0.3.
    FillImageAlpha(backgroundImage, fillBackgroundImageAlphaDuration);
    co_await ScaleOpen(midGroundImage, openingDuration, false);
    OnPopupLoadingEnd();
}

engine::Task<> PopupBase::PositionOpening() {
    FillImageAlpha(backgroundImage, fillBackgroundImageAlphaDuration);
    co_await PositionOpen(midGroundImage, openingDuration);
    OnPopupLoadingEnd();
}

engine::Task<> PopupBase::PositionAndScaleSyncOpening() {
    FillImageAlpha(backgroundImage, fillBackgroundImageAlphaDuration);
    // Runs beside the scaling over the same duration; waiting for it here would play the two one
    // after the other.
    PositionOpen(midGroundImage, openingDuration);
    co_await ScaleOpen(midGroundImage, openingDuration, false);
    OnPopupLoadingEnd();
}

void PopupBase::OnPopupLoadingEnd() {
    _isLoading = false;
}

engine::Task<> PopupBase::FillImageAlpha(engine::Ref<engine::UiImage> image, float duration) {
    if (!image) co_return;
    // The background aims at its remembered alpha, because its present one may come from a fade
    // cut short. With 0.8 remembered, a share of 0.5 gives 0.4.
    const float target = image.Get() == backgroundImage.Get() ? _backgroundAlpha : image->color.a;
    // Each drawn frame already carries its share, and a fade of no length ends at once.
    co_await engine::TweenRoutine(*this, image.GetLifetime(), duration, engine::Time::Delta(),
                                  [image, target](float share) { image->color.a = target * share; });
}

engine::Task<> PopupBase::DelayOpen(engine::Ref<engine::GameObject> target, float delay) {
    if (!target) co_return;
    target->SetActive(false);
    co_await engine::Seconds(delay);
    // The target may have been destroyed during the delay.
    if (target) target->SetActive(true);
}

engine::Task<> PopupBase::ScaleOpen(engine::Ref<engine::GameObject> target, float duration, bool isReverse) {
    if (!target) co_return;
    // The panel's resting scale, not its scale now: an opening cut short must not shrink the next one.
    const engine::Vec3 rest = target.Get() == midGroundImage.Get() ? _restScale : target->LocalScale();
    const engine::Vec3 start = isReverse ? rest : engine::Vec3(0);
    const engine::Vec3 end = isReverse ? engine::Vec3(0) : rest;
    co_await engine::TweenRoutine(*this, target.GetLifetime(), duration, engine::Time::Delta(), [=, this](float t) {
        // Each axis follows its own curve: at rest scale 2, a curve value of 0.5 gives 1, and 1.1
        // overshoots to 2.2. The last step sets the end exactly, whatever the curves give there.
        target->SetLocalScale(t >= 1 ? end
                                     : start + (end - start) * engine::Vec3(scaleCurveX.Evaluate(t),
                                                                            scaleCurveY.Evaluate(t),
                                                                            scaleCurveZ.Evaluate(t)));
    });
}

engine::Task<> PopupBase::PositionOpen(engine::Ref<engine::GameObject> target, float duration) {
    if (!target) co_return;
    const engine::Vec3 start = target.Get() == midGroundImage.Get() ? _restPosition : target->LocalPosition();
    co_await engine::TweenRoutine(*this, target.GetLifetime(), duration, engine::Time::Delta(), [=, this](float t) {
        // The curves are factors of the resting position, not offsets: with x resting at 100, a
        // value of 3 puts the panel at 300 and 1 puts it at rest. They need to end at 1 to land
        // there, as no last step corrects it. An axis resting at 0 does not move.
        target->SetLocalPosition(
            engine::Vec3(offsetCurveX.Evaluate(t), offsetCurveY.Evaluate(t), offsetCurveZ.Evaluate(t)) * start);
    });
}

void PopupBase::RememberRestingLook() {
    // Taken once, so that building again cannot store a half-finished animation as the resting
    // look.
    if (_hasRestingLook) return;
    _hasRestingLook = true;
    if (midGroundImage) {
        _restScale = midGroundImage->LocalScale();
        _restPosition = midGroundImage->LocalPosition();
    }
    if (backgroundImage) _backgroundAlpha = backgroundImage->color.a;
}

void PopupBase::ShowRestingLook() {
    if (midGroundImage) {
        midGroundImage->SetLocalScale(_restScale);
        midGroundImage->SetLocalPosition(_restPosition);
    }
    if (backgroundImage) backgroundImage->color.a = _backgroundAlpha;
}

void PopupBase::OnDisable() {
    // Hiding stops the opening routine; the popup is left as a finished opening would leave it, so that the next open
    // of a kept popup runs again.
    if (!_isLoading) return;
    ShowRestingLook();
    OnPopupLoadingEnd();
}

void PopupBase::OnPopupClosed() {
    if (!_isOpen) return;
    // Cleared before anything else runs, so a handler that closes the popup again returns at the
    // guard and the events are not raised twice.
    _isOpen = false;
    if (isPersistent) {
        Object().SetActive(false);
    } else {
        UnregisterEvents();
        Object().Destroy();
    }
    // The manager hears of the close before this popup's own subscribers do.
    if (PopupManager* manager = PopupManager::Instance.Get()) manager->LoadNextPopup.Raise();
    OnClosed.Raise();
}

void PopupBase::OnCloseButtonClicked() {
    OnPopupClosed();
}

namespace {

const engine::Requires<PopupBase> popupBaseNeeds([](const PopupBase& popup, engine::RequiredFields& field) {
    field("midGroundImage", popup.midGroundImage);
});

}  // namespace

}  // namespace metagame

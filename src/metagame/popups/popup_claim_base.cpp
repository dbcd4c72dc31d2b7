/*
 * Connects the buttons of claim popups to their handlers, decides which of them show, and reveals
 * the skip button late. Each override runs the base popup's step as well, so the close button and
 * the shared opening keep working. Showroom popups add a displayed copy that is replaced as a
 * whole.
 */
#include "metagame/popups/popup_claim_base.h"

namespace metagame {
namespace {

// Goes through the whole subtree, because setting a parent's layer leaves its children on their
// own.
void PutOnLayer(engine::GameObject& object, int layer) {
    object.layer = layer;
    for (engine::GameObject* child : object.Children()) PutOnLayer(*child, layer);
}

}  // namespace

void PopupClaimBase::RegisterEvents() {
    PopupBase::RegisterEvents();
    if (normalClaimButton)
        _normalClick = normalClaimButton->OnClick.Subscribe(this, &PopupClaimBase::OnNormalClaimButtonClicked);
    if (rewardedClaimButton)
        _rewardedClick = rewardedClaimButton->OnClick.Subscribe(this, &PopupClaimBase::OnRewardedClaimButtonClicked);
    if (skipButton) _skipClick = skipButton->OnClick.Subscribe(this, &PopupClaimBase::OnSkipButtonClicked);
}

void PopupClaimBase::UnregisterEvents() {
    PopupBase::UnregisterEvents();
    _normalClick.Disconnect();
    _rewardedClick.Disconnect();
    _skipClick.Disconnect();
}

void PopupClaimBase::SetButtons() {
    PopupBase::SetButtons();
    if (skipButton) skipButton->Object().SetActive(hasSkipButton);
    if (rewardedClaimButton) rewardedClaimButton->Object().SetActive(isRewarded);
    if (normalClaimButton) normalClaimButton->Object().SetActive(!isRewarded);
}

engine::Task<> PopupClaimBase::OpeningRoutineMain() {
    // Not awaited, so the panel's opening does not wait for it. With the default durations of 1
    // and 1 the delay passed is 2 seconds.
    if (hasSkipButton && skipButton) DelayOpen(skipButton->Object(), openingDuration + delayDuration);
    co_await PopupBase::OpeningRoutineMain();
}

void PopupShowroomBase::SetShowroom(const engine::Template<>& object) {
    if (SpawnedShowRoomObject) SpawnedShowRoomObject->Destroy();
    engine::GameObject& copy = engine::Instantiate(object, showRoomObjectSpawnParent.Get());
    PutOnLayer(copy, PopupLayer);
    copy.SetLocalPosition({}).SetLocalRotation(engine::NoRotation);
    SpawnedShowRoomObject = copy;
}

}  // namespace metagame

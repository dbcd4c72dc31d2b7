#pragma once

#include "metagame/popups/popup_base.h"

namespace metagame {

/// A popup that hands out a reward: a normal or a rewarded claim button, and a skip button that shows only a while
/// after the opening. Subclasses give the claims their reward.
class PopupClaimBase : public PopupBase {
public:
    bool isRewarded = false;  ///< The rewarded claim button shows instead of the normal one.
    float delayDuration = 1;  ///< Game seconds after the opening before the skip button shows.
    bool hasSkipButton = true;
    engine::Ref<engine::Button> normalClaimButton;
    engine::Ref<engine::Button> rewardedClaimButton;
    engine::Ref<engine::Button> skipButton;

    bool IsRewarded() const { return isRewarded; }
    bool HasSkipButton() const { return hasSkipButton; }

    void RegisterEvents() override;
    void UnregisterEvents() override;
    void SetButtons() override;

    virtual void OnNormalClaimButtonClicked() {}
    virtual void OnRewardedClaimButtonClicked() {}
    virtual void OnSkipButtonClicked() { OnPopupClosed(); }
    virtual void EarnReward() {}
    virtual void UnlockReward() {}

protected:
    engine::Task<> OpeningRoutineMain() override;

private:
    engine::Connection _normalClick;
    engine::Connection _rewardedClick;
    engine::Connection _skipClick;
};

/// A claim popup that shows a copy of an object on the popup layer.
class PopupShowroomBase : public PopupClaimBase {
public:
    engine::Ref<engine::GameObject> showRoomObjectSpawnParent;
    engine::Ref<engine::GameObject> SpawnedShowRoomObject;

    /// Replaces the copy shown before.
    virtual void SetShowroom(const engine::Template<>& object);
};

}  // namespace metagame

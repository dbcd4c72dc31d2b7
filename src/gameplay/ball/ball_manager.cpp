/*
 * Relays between a ball's users and its locomotion: reaction calls go down to the locomotion, and
 * its crash events come back up through the manager's own events. Both sibling components are
 * looked up once at creation, and a ball that lacks one skips the work meant for it.
 */
#include "gameplay/ball/ball_manager.h"

namespace gameplay {

using framework::HalvexObjectHelper;

void BallManager::OnCreate() {
    _ballScaleHandler = Object().Get<BallScaleHandler>();
    _ballLocomotion = Object().Get<BallLocomotion>();
    if (_ballLocomotion) {
        _ballLocomotion->Construct();
        _ballLocomotion->OnCrashStarted.Subscribe(this, &BallManager::FireOnCrashStarted);
        _ballLocomotion->OnCrashComplete.Subscribe(this, &BallManager::FireOnCrashComplete);
    }
    if (_ballScaleHandler) _ballScaleHandler->Construct();
}

void BallManager::OnEnable() {
    HalvexObjectHelper::AddObj<BallManager>(*this);
}

void BallManager::OnDisable() {
    HalvexObjectHelper::RemoveObj<BallManager>(*this);
}

void BallManager::PlayFrontCrashAnimation(bool dontRecover) {
    if (_ballLocomotion) _ballLocomotion->PlayFrontCrashSequence(dontRecover);
}

void BallManager::PlayBackCrashAnimation() {
    if (_ballLocomotion) _ballLocomotion->PlayBackCrashAnimation();
}

void BallManager::PlayBumpAnimation() {
    // Raised outside the null check, so a ball without locomotion still announces its bump.
    OnBumpSound.Raise();
    if (_ballLocomotion) _ballLocomotion->PlayBumpAnimation();
}

void BallManager::PlayGlassHitAnimation() {
    if (_ballLocomotion) _ballLocomotion->PlayGlassAnimation();
}

}  // namespace gameplay

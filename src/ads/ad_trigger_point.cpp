/*
 * Asks for an interstitial when a tagged object enters a trigger volume. Entering sets a flag and
 * starts a polling routine; leaving clears the flag, which ends the routine at its next check. The
 * routine works on the pacing decision that AdsManager refreshes in its update.
 */
#include "ads/ad_trigger_point.h"

#include "ads/ads_manager.h"
#include "engine/physics/collider.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"

namespace ads {
namespace {

bool IsTarget(const engine::Collider& other) {
    return other.Object().Get<IInterAdTriggerTarget>() != nullptr;
}

}  // namespace

bool AdTriggerPoint::EnableInterAds() {
    return framework::PublisherExtension::GetRemoteBool(
        framework::MonetizationRemoteKeys::EnableInterAdOnAdTriggerPoint, false);
}

void AdTriggerPoint::OnTriggerEnter(engine::Collider& other) {
    if (!EnableInterAds() || !IsTarget(other) || _isPlayerTriggered) return;
    _isPlayerTriggered = true;
    // One routine at a time: after a quick leave and return, the one still waiting goes on checking.
    if (!_isChecking) CheckAdRoutine();
}

void AdTriggerPoint::OnTriggerExit(engine::Collider& other) {
    if (IsTarget(other)) _isPlayerTriggered = false;
}

engine::Task<> AdTriggerPoint::CheckAdRoutine() {
    _isChecking = true;
    while (_isPlayerTriggered) {
        // Looked up again on each pass, since the manager may appear or go during the wait;
        // without one the routine keeps polling.
        AdsManager* manager = AdsManager::Instance();
        if (manager && manager->CanTriggerInterAd) {
            manager->PlayInterAd();
            // The request counts as made even if PlayInterAd finds no ad loaded; another one needs
            // a new entry.
            _isPlayerTriggered = false;
            break;
        }
        co_await engine::Seconds(CheckSeconds);
    }
    _isChecking = false;
}

}  // namespace ads

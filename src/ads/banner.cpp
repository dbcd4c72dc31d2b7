/*
 * Shows the banner's screen area and keeps the interface above it. Banner activates its content at
 * once or on the manager's initialized event, and hides when ads are disabled. BannerSafeArea
 * checks the banner's height after each update and changes the layout when the inset differs.
 */
#include "ads/banner.h"

#include "ads/ads_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"

namespace ads {

bool Banner::EnableBannerCanvas() {
    return framework::PublisherExtension::GetRemoteBool(framework::MonetizationRemoteKeys::EnableBannerCanvas, true);
}

void Banner::OnStart() {
    if (root) root->SetActive(false);
    AdsManager* manager = AdsManager::Instance();
    if (manager && manager->IsAdsInit) {
        // Tells Activate that no initialization event was subscribed, so there is no connection
        // for it to drop.
        _isInit = true;
        Activate();
    } else if (manager) {
        _activation = manager->OnAdsInitAction.Subscribe(this, &Banner::Activate);
    } else {
        Activate();
    }
    // Comes after the activation above, so the switch has the last word on whether the object is
    // active.
    if (!EnableBannerCanvas()) {
        if (manager && !manager->IsAdsDisabled) _hide.Disconnect();
        Object().SetActive(false);
    }
}

void Banner::Activate() {
    if (root) root->SetActive(true);
    AdsManager* manager = AdsManager::Instance();
    if (manager) {
        if (!manager->IsAdsDisabled)
            _hide = manager->OnAdsDisabled.Subscribe(this, &Banner::Hide);
        else
            Object().SetActive(false);
    }
    if (manager && !_isInit) _activation.Disconnect();
}

void Banner::Hide() {
    AdsManager* manager = AdsManager::Instance();
    if (!manager) return;
    // Reads the flag rather than trusting the event, so IsAdsDisabled must be set before
    // OnAdsDisabled is raised: otherwise the area stays visible, and the connection dropped below
    // brings no second chance.
    Object().SetActive(!manager->IsAdsDisabled);
    _hide.Disconnect();
}

void BannerSafeArea::OnLateUpdate() {
    const auto* canvas = Object().Get<engine::RectNode>()->FindCanvas();
    if (!canvas) return;
    const AdsManager* manager = AdsManager::Instance();
    // The wrapper is not asked before ads are initialized; until then the inset is 0.
    const float pixels = manager && manager->IsAdsInit ? PXAdvertisementManager::Instance().GetBannerHeight() : 0;
    // The height comes in screen pixels and the layout uses canvas units: 150 pixels at a scale
    // factor of 2.5 give an inset of 60.
    const float inset = pixels > 0 ? pixels / canvas->ScaleFactor() : 0;
    if (inset == _inset) return;
    _inset = inset;
    Object().Get<engine::RectNode>()->Stretch(0, inset, 0, 0);
}

}  // namespace ads

#pragma once

#include "engine/engine.h"
#include "publisher/liveops/offer_records.h"

#include "engine/ui/selectable.h"

#include <map>
#include <string>
#include <vector>

namespace publisher {

using namespace engine;

/// What the game hears of live-ops offers; the game fulfils the purchases.
class IOfferListener {
public:
    virtual ~IOfferListener() = default;
    virtual void OnLiveOpsOfferPurchaseRequested(const PurchaseOption&) {}
    virtual void OnLiveOpsOfferShown(const std::vector<PurchaseOption>&) {}
    virtual void OnLiveOpsOfferDismissed(const std::vector<PurchaseOption>&) {}
    virtual void OnLiveOpsReady() {}
};

/// The server-built offer screen: images from the cache, buttons and texts placed by the offer's template on a
/// canvas of its own, one at a time. While enabled it shows each offer the live-ops adapter announces.
class OfferUIManager final : public Component {
public:
    static constexpr int SortOrder = 1000;
    static constexpr int MaxFontSize = 200;  ///< Template pixels; larger sizes are clamped.

    ~OfferUIManager() override;

    /// Builds and shows the offer the live-ops adapter keeps. False, with "offerui_not_shown" sent, when its template
    /// cannot be shown.
    bool Show();
    void Dismiss();
    bool IsShown() const { return static_cast<bool>(_dynamicCanvas); }
    /// After a purchase the buttons stay disabled until the game closes the offer.
    void EnablePurchaseButtons();
    /// The canvas and the node that holds the template's pieces; null while nothing is shown.
    GameObject* Canvas() const { return _dynamicCanvas.Get(); }
    GameObject* Container() const { return _uiContainer.Get(); }

    /// The fonts that templates may name; any other name gets the default.
    static const std::map<std::string, std::string, std::less<>>& FontTable();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Build();
    void AddImage(const ComponentData& component, const OfferUIData& layout);
    void AddButton(const ComponentData& component, const OfferUIData& layout);
    void AddText(const ComponentData& component, const OfferUIData& layout);
    /// A background as wide as the template fits the template to the screen's width, in screen pixels.
    void FitToWidth(const OfferUIData& layout);
    void OnPurchaseClicked(const std::string& buttonName);

    Ref<GameObject> _dynamicCanvas;
    Ref<GameObject> _uiContainer;
    std::vector<PurchaseOption> _currentPurchaseOptions;
    std::vector<Ref<Button>> _currentPurchaseButtons;
    Connection _fetched, _dismissed, _closed;
};

}  // namespace publisher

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
/// canvas of its own, one at a time.
class OfferUIManager final : public Component {
public:
    static constexpr int SortOrder = 1000;
    static constexpr int MaxFontSize = 200;  ///< Template pixels; larger sizes are clamped.

    ~OfferUIManager() override;

    /// Builds and shows the screen. False, with "offerui_not_shown" sent, when the template cannot be shown.
    bool Show(const Offer& offer, const std::vector<PurchaseOption>& options, IOfferListener* listener);
    void Dismiss();
    bool IsShown() const { return static_cast<bool>(_dynamicCanvas); }
    /// After a purchase the buttons stay disabled until the game closes the offer.
    void EnablePurchaseButtons();

    /// The fonts that templates may name; any other name gets the default.
    static const std::map<std::string, std::string, std::less<>>& FontTable();

private:
    void OnCreate() override;
    void Build(const Offer& offer, const std::vector<PurchaseOption>& options);
    void AddImage(const ComponentData& component, GameObject& container);
    void AddButton(const ComponentData& component, GameObject& container, const Offer& offer,
                   const std::vector<PurchaseOption>& options);
    void AddText(const ComponentData& component, GameObject& container, const Offer& offer,
                 const std::vector<PurchaseOption>& options);
    void Send(std::string_view type, const std::string& closeReason);

    Ref<GameObject> _dynamicCanvas;
    std::vector<PurchaseOption> _currentPurchaseOptions;
    std::vector<Ref<Button>> _currentPurchaseButtons;
    std::string _shownNames;
    Offer _offer;
    IOfferListener* _listener = nullptr;
};

}  // namespace publisher

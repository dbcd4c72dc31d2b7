#pragma once

#include "engine/engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace metagame {

/// The image file of an offer's icon: a bare name is an icon under assets/icons, anything else a path under assets.
std::string OfferIconPath(std::string_view icon);

/// How an offer is paid for with advertisements.
enum class RewardedPopupButtonPurchaseType {
    Single = 0,    ///< One rewarded advertisement.
    Multiple = 1,  ///< Several, with a counter.
    None = 2,      ///< No advertisement: a price in coins, or free.
};

/// Anything a popup can present and sell. The callbacks are read when they are needed, so an offer may change them
/// after its popup opened; an empty one is skipped.
class IPopupOffer {
public:
    virtual ~IPopupOffer() = default;

    virtual std::string GetOfferName() const = 0;
    /// The icon's name under assets/icons.
    virtual std::string GetOfferSprite() const = 0;
    virtual std::function<void()> OnOfferDeclinedAction() const = 0;
    /// At every claim, whatever the way of paying.
    virtual std::function<void()> OnOfferClaimedAction() const = 0;
    virtual std::function<void()> OnOfferRewardedFinishedAction() const = 0;
    /// After each watched advertisement of a several-advertisement offer.
    virtual std::function<void()> OnOfferUnlockRewardedEndAction() const = 0;
    virtual engine::GameObject* GetMySceneObject() const = 0;
    /// Seconds; 0 or less shows no duration.
    virtual int GetDuration() const = 0;
    virtual RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const = 0;
    virtual int GetRewardedCountToUnlock() const = 0;
    virtual bool CanPurchaseWithMoney() const = 0;
    virtual int GetPurchaseMoneyAmount() const = 0;
};

/// An offer for one rewarded advertisement, with no price and no duration.
class UnpricedOffer : public IPopupOffer {
public:
    int GetDuration() const override { return 0; }
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override {
        return RewardedPopupButtonPurchaseType::Single;
    }
    int GetRewardedCountToUnlock() const override { return 0; }
    bool CanPurchaseWithMoney() const override { return false; }
    int GetPurchaseMoneyAmount() const override { return 0; }
};

}  // namespace metagame

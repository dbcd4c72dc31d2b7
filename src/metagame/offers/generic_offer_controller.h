#pragma once

#include "engine/engine.h"
#include "metagame/offers/popup_offer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace metagame {

class SpecialOfferPopup;

enum class GenericOfferTypes {
    StartWithScore = 0,
    StartUpgradeLevel = 1,
    StartUpgradeIncome = 2,
    EndUpgradeShield = 3,
    EndUpgradePower = 4,
    BonusFinished = 5,
};

/// What the card shows for one kind of generic offer.
struct GenericOfferBundle {
    GenericOfferTypes targetType = GenericOfferTypes::StartWithScore;
    std::string offerName;
    std::string offerSprite;  ///< An icon name.
    std::string offerDescription;
};

/// A remotely configured offer with no price: `isRewarded` means a free claim, otherwise one advertisement.
class GenericOffer : public UnpricedOffer {
public:
    GenericOffer(std::string name, std::string sprite, std::function<void()> claim, bool isRewarded)
        : _name(std::move(name)), _sprite(std::move(sprite)), _claim(std::move(claim)), _isRewarded(isRewarded) {}

    std::string GetOfferName() const override { return _name; }
    std::string GetOfferSprite() const override { return _sprite; }
    std::function<void()> OnOfferDeclinedAction() const override { return {}; }
    std::function<void()> OnOfferClaimedAction() const override { return _claim; }
    std::function<void()> OnOfferRewardedFinishedAction() const override { return {}; }
    std::function<void()> OnOfferUnlockRewardedEndAction() const override { return {}; }
    engine::GameObject* GetMySceneObject() const override { return nullptr; }
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override {
        return _isRewarded ? RewardedPopupButtonPurchaseType::None : RewardedPopupButtonPurchaseType::Single;
    }

private:
    std::string _name;
    std::string _sprite;
    std::function<void()> _claim;
    bool _isRewarded;
};

/// Opens the six generic offers in the centred offer popup. It lives in the game scene, not in a level, so that its
/// throttle count lasts across levels.
class GenericOfferController : public engine::Component {
public:
    std::vector<GenericOfferBundle> offerBundleList;

    int ShownOfferCount() const { return _shownOfferCount; }

    void OfferStartWithScore(int targetValue);
    void OfferStartUpgradeLevelValue(int targetValue);
    void OfferStartUpgradeIncomeValue(int targetValue);
    void OfferEndUpgradeShieldValue(int targetValue);
    void OfferEndUpgradePowerValue(int targetValue);
    /// Offers to multiply the level's coins; null when nothing opened.
    SpecialOfferPopup* OfferBonusFinished(int targetValue, int multiplier);

private:
    struct Settings {
        bool isRewarded;
        int amount;
    };

    void OnCreate() override;
    /// False when the request is swallowed.
    bool PassesThrottle();
    const std::string& DescriptionOf(GenericOfferTypes type) const;
    static Settings ReadSettings(GenericOfferTypes type, bool isRewarded, int amount);
    SpecialOfferPopup* Show(GenericOfferTypes type, const Settings& settings, std::string description,
                            std::function<void()> grant, std::string_view reportName);

    std::map<GenericOfferTypes, GenericOfferBundle> _bundleDict;
    /// The offers of the popups still open; a card holds its offer by reference.
    std::vector<std::pair<engine::Ref<SpecialOfferPopup>, std::unique_ptr<GenericOffer>>> _openOffers;
    int _shownOfferCount = -1;
};

}  // namespace metagame

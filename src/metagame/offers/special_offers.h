#pragma once

#include "engine/engine.h"
#include "metagame/offers/popup_offer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace metagame {

class MiniOfferPopup;
struct CosmeticData;

/// A level's decoration that a taken special offer shows.
class SpecialOfferCostumeRoot : public engine::Component {
public:
    engine::Ref<engine::GameObject> root;

    void Open() {
        if (root) root->SetActive(true);
    }
    void Close() {
        if (root) root->SetActive(false);
    }
};

/// Extra start levels for one run, offered for one rewarded advertisement in the mini offer popup before the run.
class OneTimeSpecialOffer : public engine::Component, public UnpricedOffer {
public:
    std::int64_t value = 0;  ///< Extra start levels; scaled once at the start.
    std::string offerSprite = "level_up";
    std::string offerName;

    std::function<void()> OnDeclinedAction;
    std::function<void()> OnClaimedAction;
    std::function<void()> OnRewardedFinishedAction;
    std::function<void()> OnUnlockedAction;

    std::int64_t Value() const { return value; }
    /// The open popup of this offer; cleared when it closes.
    MiniOfferPopup* Popup() const { return _popup.Get(); }

    void OpenPopup();
    void ClosePopup();
    void Trigger();
    void Trigger(int targetValue);

    std::string GetOfferName() const override { return "+" + std::to_string(value); }
    std::string GetOfferSprite() const override { return offerSprite; }
    std::function<void()> OnOfferDeclinedAction() const override { return OnDeclinedAction; }
    std::function<void()> OnOfferClaimedAction() const override { return OnClaimedAction; }
    std::function<void()> OnOfferRewardedFinishedAction() const override { return OnRewardedFinishedAction; }
    std::function<void()> OnOfferUnlockRewardedEndAction() const override { return OnUnlockedAction; }
    engine::GameObject* GetMySceneObject() const override { return &Object(); }

private:
    void OnStart() override;
    void ShowCostumeRoot();

    engine::Ref<MiniOfferPopup> _popup;
};

/// One cosmetic item, offered for one rewarded advertisement. The item must outlive the offer.
class CosmeticOffer : public UnpricedOffer {
public:
    explicit CosmeticOffer(const CosmeticData* item, engine::GameObject* spawned = nullptr)
        : _item(item), _spawned(spawned) {}

    std::function<void()> OnClaimedAction;
    std::function<void()> OnDeclinedAction;
    std::function<void()> OnRewardedFinishedAction;
    std::function<void()> OnOfferUnlockedAction;

    std::string GetOfferName() const override;
    std::string GetOfferSprite() const override;
    std::function<void()> OnOfferDeclinedAction() const override { return OnDeclinedAction; }
    std::function<void()> OnOfferClaimedAction() const override { return OnClaimedAction; }
    std::function<void()> OnOfferRewardedFinishedAction() const override { return OnRewardedFinishedAction; }
    std::function<void()> OnOfferUnlockRewardedEndAction() const override { return OnOfferUnlockedAction; }
    engine::GameObject* GetMySceneObject() const override { return _spawned.Get(); }

private:
    const CosmeticData* _item;
    engine::Ref<engine::GameObject> _spawned;
};

}  // namespace metagame

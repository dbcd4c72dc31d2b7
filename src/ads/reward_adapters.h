#pragma once

#include "ads/ad_reward.h"
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

namespace metagame {
class CardBase;
class MiniOfferPopup;
}  // namespace metagame

namespace ads {

/// Requests a rewarded advertisement for `reward`, or grants it at once when the game has no ads manager.
void PlayRewardedOrGrant(std::shared_ptr<IAdReward> reward);

/// The pre-run mini offer's answer: an offer that unlocks after several advertisements counts one more, the others
/// are claimed. A failure and a skip are answered alike.
class MiniOfferAdReward final : public IAdReward {
public:
    explicit MiniOfferAdReward(metagame::MiniOfferPopup& offer);
    void OnReward() override;
    void OnRewardFailed() override;
    void OnRewardSkipped() override { OnRewardFailed(); }
    std::string GetRewardName() const override;
    float GetRewardAmount() const override { return 0; }

private:
    engine::Ref<metagame::MiniOfferPopup> _offer;
};

/// The same for a popup's card, which runs its own version of each answer.
class OfferCardAdReward final : public IAdReward {
public:
    explicit OfferCardAdReward(metagame::CardBase& card);
    void OnReward() override;
    void OnRewardFailed() override;
    void OnRewardSkipped() override { OnRewardFailed(); }
    std::string GetRewardName() const override;
    float GetRewardAmount() const override { return 0; }

private:
    engine::Ref<metagame::CardBase> _myCard;
};

/// The store's answer: success at most once, however often the advertisement reports it. Subscribe before the
/// request, since with every reward granted at once the answer comes inside it.
class StoreAdReward final : public IAdReward {
public:
    engine::Event<> OnRewardedSuccess;

    void OnReward() override;
    void OnRewardFailed() override {}
    void OnRewardSkipped() override {}
    std::string GetRewardName() const override { return {}; }
    float GetRewardAmount() const override { return 0; }
};

/// Set up in a scene: a watched advertisement shows some objects and hides others, and the object usually goes once
/// any answer came.
class ObjectOpenerAdReward final : public engine::Component {
public:
    std::string rewardName;
    bool destroyOnPurchase = true;
    std::vector<engine::Ref<engine::GameObject>> openOnPurchase;
    std::vector<engine::Ref<engine::GameObject>> closeOnPurchase;
    engine::Event<> OnComplete;
    engine::Event<> OnFailed;
    engine::Event<> OnSkipped;
    bool dontDestroyObject = false;

    /// Bound to a control of the scene.
    void CheckAd();
    void Build();

    void OnReward() { Build(); }
    void OnRewardFailed();
    void OnRewardSkipped();
    const std::string& GetRewardName() const { return rewardName; }
    float GetRewardAmount() const { return 0; }
};

/// The revive button: a watched advertisement raises the revive action of the upgrade values.
class ReviveController final : public engine::Component {
public:
    static constexpr std::string_view RewardName = "RW_Revive";

    engine::Ref<engine::Button> reviveButton;

    void OnButtonPressed();
    void OnReward();
    void OnRewardFailed() {}
    void OnRewardSkipped() {}
    std::string_view GetRewardName() const { return RewardName; }
    float GetRewardAmount() const { return 0; }

private:
    void OnCreate() override;
};

}  // namespace ads

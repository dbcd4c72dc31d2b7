#pragma once

#include "engine/engine.h"
#include "framework/state/game_state.h"

#include <functional>
#include <memory>

namespace gameplay {
class Level;
}

namespace metagame {

class CosmeticManager;
struct CosmeticData;
class CosmeticOffer;
class CostumePreviewTrigger;
class SpecialOfferPopup;

/// What a level does for the cosmetics, on the level's root: before the run it works out the next scheduled reward
/// and its progress, when the bonus stage begins it unlocks a reward that has come due, and at the level end it
/// offers that reward, or the item tried on at the level's try-on trigger, before the level's way on.
class LevelCosmeticHooks : public engine::Component {
public:
    static constexpr float DueTolerance = 0.01f;
    static constexpr double NextStepDelay = 1;  ///< Game seconds from the win's save to the way on without an offer.

    /// Set by the level's try-on trigger once it has looked at the reward.
    engine::Ref<CostumePreviewTrigger> CurrentCostumePreviewTrigger;
    /// What follows the cosmetic offer, or the delay without one: the level's own win panel unless set.
    std::function<void()> afterCosmeticOffer;

    /// The hooks of the live level, or null.
    static LevelCosmeticHooks* Current();
    static bool IsDue(float percent);

    /// Opens the level-end offer of a due reward or of the tried item; null when none opens.
    SpecialOfferPopup* CheckCostumePreview();
    void UnlockDueReward();
    void RunLevelEndChain();

private:
    void OnStart() override;
    void OnDisable() override;
    void OnGameStateChanged(framework::GameState state);
    void AfterOffer();
    gameplay::Level* OwnLevel() const;
    void OnDestroy() override;
    static void Claim(CosmeticManager& manager, CosmeticData& item);

    std::shared_ptr<CosmeticOffer> _offer;  ///< Lives as long as the popup that shows it.
    engine::Ref<SpecialOfferPopup> _popup;
};

}  // namespace metagame

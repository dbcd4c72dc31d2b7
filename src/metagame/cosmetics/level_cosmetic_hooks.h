#pragma once

#include "engine/engine.h"
#include "framework/state/game_state.h"

#include <memory>

namespace metagame {

class CosmeticManager;
struct CosmeticData;
class CosmeticOffer;
class CostumePreviewTrigger;
class SpecialOfferPopup;

/// What a level does for the cosmetics, on the level's root: before the run it works out the next scheduled reward
/// and its progress, when the bonus stage begins it unlocks a reward that has come due, and at the level end it
/// offers that reward, or the item tried on at the level's try-on trigger; the level-end chain opens that offer.
class LevelCosmeticHooks : public engine::Component {
public:
    static constexpr float DueTolerance = 0.01f;

    /// Set by the level's try-on trigger once it has looked at the reward.
    engine::Ref<CostumePreviewTrigger> CurrentCostumePreviewTrigger;

    /// The hooks of the live level, or null.
    static LevelCosmeticHooks* Current();
    static bool IsDue(float percent);

    /// Opens the level-end offer of a due reward or of the tried item; null when none opens.
    SpecialOfferPopup* CheckCostumePreview();
    void UnlockDueReward();

private:
    void OnStart() override;
    void OnDisable() override;
    void OnGameStateChanged(framework::GameState state);
    void OnDestroy() override;
    static void Claim(CosmeticManager& manager, CosmeticData& item);

    std::shared_ptr<CosmeticOffer> _offer;  ///< Lives as long as the popup that shows it.
    engine::Ref<SpecialOfferPopup> _popup;
};

}  // namespace metagame

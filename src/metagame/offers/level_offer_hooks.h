#pragma once

#include "engine/engine.h"
#include "framework/state/game_state.h"

#include <functional>

namespace gameplay {
class Level;
}

namespace metagame {

class GenericOfferController;
class PopupBase;

/// Opens the meta-game's panels and offers at the moments of each level: before the run the start upgrades, the
/// pre-run offer and perhaps one generic offer; at the first touch it closes the first two; at the level end it chains
/// the cosmetic reward offer, the interstitial request and the end-upgrade choice before the win panel. It lives in
/// the game scene and prepares each level root once.
class LevelOfferHooks : public engine::Component {
public:
    engine::Ref<GenericOfferController> genericOfferController;
    /// The level end's cosmetic reward offer; the popup that it opened, or null. The cosmetics fill it.
    std::function<PopupBase*()> checkCostumePreview;

    /// Remote switch, off by default.
    static bool EnableGenericOffer();
    static bool EnableGenericOfferLastLevelCheck();
    static int GenericOfferShowLevelNumber();
    static float GenericOfferShowPercent();

    /// May show one generic offer, at most once for each level number when the last-shown check is on.
    void OfferGenericRandom(bool onlyStart);
    void DecideGenericOfferToShow(bool onlyStart);
    /// The end-upgrade choice, or the win panel at once when it does not open.
    void ShowEndGameUpgradePopup();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGameStateChanged(framework::GameState state);
    void PrepareLevel(gameplay::Level& level);
    /// Opens the pre-run offer now, or once advertisements are ready if the run has not started by then.
    void CheckAds();
    void RegisterAdsInit();
    void StartRun();
    void RunLevelEndChain();
    /// Once for the game: an open and close of the end-upgrade choice stores the saved shield and power for the runs.
    void LoadEndUpgrades();

    engine::Ref<gameplay::Level> _preparedLevel;
    engine::Connection _adsInit;
    bool _hasLoadedEndUpgrades = false;
};

}  // namespace metagame

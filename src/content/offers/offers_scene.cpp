/*
 * Assembles the offers of the game scene and wires them together. Parts that others point to are
 * built first: the start-upgrade panel and the mini offer's holder on the run's canvas, then the
 * pre-run offer, then the popup manager that refers to both, and last the generic offers and the
 * level hooks that use them.
 */
#include "content/offers/offers_scene.h"

#include "content/ads/game_ads.h"
#include "content/offers/offer_popups.h"
#include "content/offers/upgrade_cards.h"
#include "content/sounds/game_sounds.h"
#include "engine/ui/kit.h"
#include "metagame/offers/generic_offer_controller.h"
#include "metagame/offers/level_offer_hooks.h"
#include "metagame/offers/special_offers.h"
#include "metagame/popups/popup_manager.h"

namespace content {
namespace {

using engine::GameObject;
using metagame::GenericOfferTypes;

constexpr int PopupSortOrder = 10;  ///< Above the run's screens, below the SDK's loader.
constexpr int PreRunExtraNumbers = 5;

// The descriptions are fragments that need an amount beside them: some begin with a space, others
// end in "+" or a colon and space.
std::vector<metagame::GenericOfferBundle> GenericOfferBundles() {
    return {
        {GenericOfferTypes::StartWithScore, "HEAD START", "play", "Roll out with a number of +"},
        {GenericOfferTypes::StartUpgradeLevel, "BIGGER START", "level_up", " levels of START"},
        {GenericOfferTypes::StartUpgradeIncome, "RICH RUN", "income", " levels of INCOME"},
        {GenericOfferTypes::EndUpgradeShield, "SHIELD UP", "shield", " levels of SHIELD"},
        {GenericOfferTypes::EndUpgradePower, "POWER UP", "power", " levels of POWER"},
        {GenericOfferTypes::BonusFinished, "COIN BOOST", "coin", "Multiply the coins of this level: "},
    };
}

/// Just above the run's bar, inside the area that the banner leaves free and under the fader.
void PutAfterRunBar(GameObject& runCanvas, GameObject& object) {
    // Without an "InGame" bar the object goes straight under the canvas, and the loop below finds
    // no match, so it stays where `SetParent` put it.
    GameObject* bar = runCanvas.Find("InGame");
    GameObject* screens = bar ? bar->Parent() : &runCanvas;
    object.SetParent(screens, engine::Keep::LocalPose);
    const auto siblings = screens->Children();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == bar) {
            // Moving the object changes the order of the siblings, so the loop must stop here.
            object.SetSiblingIndex(i + 1);
            return;
        }
}

}  // namespace

void AddOffers(GameObject& root, GameObject& runCanvas) {
    GameObject& offers = root.AddChild("Offers");

    metagame::StartUpgradeManager& panel = BuildStartUpgradePanel(runCanvas);
    PutAfterRunBar(runCanvas, panel.Object());
    GameObject& miniOfferSpawn = engine::Kit::Filling(runCanvas, "MiniOffer");
    // This goes in directly after the bar and pushes the panel up one place: bar, mini offer,
    // panel.
    PutAfterRunBar(runCanvas, miniOfferSpawn);

    auto& special = offers.AddChild("PreRunOffer").Add<metagame::OneTimeSpecialOffer>();
    special.value = PreRunExtraNumbers;

    GameObject& popupCanvas = engine::Kit::Canvas("Popups", PopupSortOrder);
    popupCanvas.SetParent(&offers);
    GameObject& popupRoot = engine::Kit::Filling(popupCanvas, "PopupManager");
    KeepClearOfBanner(popupRoot);
    auto& popups = popupRoot.Add<metagame::PopupManager>();
    popups.popupBaseList = OfferPopupTemplates();
    // The sounds are given to the templates in the list, so the list must be filled first.
    GiveSounds(popups.popupBaseList);
    popups.miniOfferSpawnTransform = miniOfferSpawn;
    popups.oneTimeSpecialOffer = special;

    auto& generic = offers.AddChild("GenericOffers").Add<metagame::GenericOfferController>();
    generic.offerBundleList = GenericOfferBundles();
    offers.AddChild("LevelHooks").Add<metagame::LevelOfferHooks>().genericOfferController = generic;
}

}  // namespace content

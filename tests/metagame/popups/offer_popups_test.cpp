/*
 * Drives the offer popups through their buttons and checks what reaches the offer behind them. A
 * stub offer records the actions it receives in order, and code-built templates stand in for the
 * prefabs of the centered, mini and choice popups. The fixture starts a game scene and then a
 * popup manager holding those templates, so tests open a popup through the manager, raise clicks
 * and compare the recorded steps with the score, upgrade values and saved record. The later tests
 * use an upgrade and a logging offer in place of the stub.
 */
#include "framework/score/score_manager.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "metagame/offers/sample_offers.h"
#include "metagame/popups/mini_offer_popup.h"
#include "metagame/popups/offer_popups.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/upgrades_system/upgrade_base.h"
#include "support/game_scene.h"

namespace test {
namespace {

using metagame::PopupType;
using Purchase = metagame::RewardedPopupButtonPurchaseType;

// By default it costs 50 coins and has no advertisement route; tests change the fields before
// opening a popup. The actions it hands out hold a plain pointer to it, so it must outlive any
// popup that may still run them.
struct PricedOffer : metagame::IPopupOffer {
    int price = 50;
    Purchase purchase = Purchase::None;
    bool hasPrice = true;
    std::vector<std::string> steps;
    std::string GetOfferName() const override { return "Shield"; }
    std::string GetOfferSprite() const override { return "shield"; }
    std::function<void()> OnOfferDeclinedAction() const override { return Step("declined"); }
    std::function<void()> OnOfferClaimedAction() const override { return Step("claimed"); }
    std::function<void()> OnOfferRewardedFinishedAction() const override { return Step("rewarded"); }
    // This one is an empty function, so invoking it without a check would throw
    // std::bad_function_call.
    std::function<void()> OnOfferUnlockRewardedEndAction() const override { return {}; }
    GameObject* GetMySceneObject() const override { return nullptr; }
    int GetDuration() const override { return 0; }
    Purchase GetRewardedPopupPurchaseType() const override { return purchase; }
    int GetRewardedCountToUnlock() const override { return 0; }
    bool CanPurchaseWithMoney() const override { return hasPrice; }
    int GetPurchaseMoneyAmount() const override { return price; }

    std::function<void()> Step(std::string name) const {
        // The interface's getters are const while the recorded list has to grow. Casting const
        // away is defined here because the tests create their offers as non-const locals.
        auto* self = const_cast<PricedOffer*>(this);
        return [self, name] { self->steps.push_back(name); };
    }
};

// The card gets a price button and no rewarded or direct button, so a test that wants the
// advertisement route calls the card's handler itself.
engine::Template<metagame::PopupBase> OfferTemplate() {
    return [](GameObject& root) -> metagame::PopupBase& {
        auto& popup = root.Add<metagame::SpecialOfferPopup>();
        popup.openingDuration = 0;
        popup.hasCloseButton = true;
        popup.midGroundImage = root.AddChild("panel");
        popup.closeButton = popup.midGroundImage->AddChild("close").Add<Button>();
        popup.spawnRoot = popup.midGroundImage->AddChild("cards");
        popup.cardTemplate = [](GameObject& card) -> metagame::OfferCard& {
            auto& offerCard = card.Add<metagame::OfferCard>();
            GameObject& price = card.AddChild("price");
            offerCard.priceButton = price.Add<metagame::PricePopupButton>();
            offerCard.priceButton->button = price.Add<Button>();
            return offerCard;
        };
        return popup;
    };
}

// Puts the wrapper and the Button it drives on the same new child, so hiding that object hides
// both. The child belongs to the parent; the caller gets a reference to the wrapper.
template <class T>
Ref<T> AddWrapper(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    auto& wrapper = object.Add<T>();
    wrapper.button = object.Add<Button>();
    return wrapper;
}

// All four purchase buttons exist and start active, which leaves the popup to hide those that do
// not suit the offer.
engine::Template<metagame::PopupBase> MiniTemplate() {
    return [](GameObject& root) -> metagame::PopupBase& {
        auto& popup = root.Add<metagame::MiniOfferPopup>();
        popup.openingDuration = 0;
        popup.hasCloseButton = true;
        popup.midGroundImage = root.AddChild("panel");
        popup.closeButton = popup.midGroundImage->AddChild("close").Add<Button>();
        popup.rewardedButton = AddWrapper<metagame::RewardedButtonBase>(root, "rewarded");
        popup.unlockRewardButton = AddWrapper<metagame::UnlockRewardButton>(root, "unlock");
        popup.priceButton = AddWrapper<metagame::DefaultPopupButton>(root, "price");
        popup.normalButton = AddWrapper<metagame::DefaultPopupButton>(root, "normal");
        return popup;
    };
}

engine::Template<metagame::PopupBase> ChoiceTemplate() {
    return [](GameObject& root) -> metagame::PopupBase& {
        auto& popup = root.Add<metagame::OfferChoicePopup>();
        popup.openingDuration = 0;
        // The order matters: tests reach the shield button as index 0 and the power button as
        // index 1. No button is made for the Level type.
        for (const auto type : {metagame::StartTypes::Shield, metagame::StartTypes::Power}) {
            GameObject& object = root.AddChild("upgrade");
            auto& button = object.Add<metagame::StartUpgradeButton>();
            button.startTypes = type;
            button.targetButton = object.Add<Button>();
            button.openOnRewarded = {object.AddChild("video")};
            button.priceCurve = Curve::Linear(0, 0, 10, 1000);
            button.valueCurve = Curve::Linear(0, 0, 10, 10);
            // Starts hidden, so an active button in a test shows that the popup turned it on.
            object.SetActive(false);
            popup.buttonList.push_back(button);
        }
        return popup;
    };
}

class OfferPopupsTest : public EngineTest {
protected:
    void SetUp() override {
        scene = GameScene::Build();
        // Lets the scene's own objects start before the popup manager joins them.
        Step();
        World::Get().Build([&] {
            manager = &GameObject::Create("popups").Add<metagame::PopupManager>();
            manager->popupBaseList = {{PopupType::OfferCentered, OfferTemplate()},
                                      {PopupType::Offer, OfferTemplate()},
                                      {PopupType::OfferChoice, ChoiceTemplate()},
                                      {PopupType::MiniOffer, MiniTemplate()}};
            // A separate object from the manager, so the parent's name tells where a mini offer
            // was placed.
            manager->miniOfferSpawnTransform = GameObject::Create("mini offers");
        });
    }

    GameScene scene;
    metagame::PopupManager* manager = nullptr;
};

TEST_F(OfferPopupsTest, CloseButtonDeclinesAfterClosingAndAClaimNeverDeclines) {
    PricedOffer declined;
    metagame::SpecialOfferPopup* popup = manager->OpenOfferPopupCentered(declined);
    ASSERT_TRUE(popup);
    // Writes into the offer's own list, so one comparison covers the order of closing and
    // declining.
    popup->OnClosed.Subscribe(this, [&] { declined.steps.push_back("closed"); });
    popup->closeButton->OnClick.Raise();
    // The second call reaches a popup that is already closed and must not add another decline.
    popup->OnCloseButtonClicked();
    EXPECT_EQ(declined.steps, (std::vector<std::string>{"closed", "declined"}));

    PricedOffer bought;
    metagame::SpecialOfferPopup* second = manager->OpenOfferPopupCentered(bought);
    metagame::OfferCard& card = *second->CurrentCard;
    // The balance starts at 0 against a price of 50. Reaching exactly 50 is enough to enable the
    // button at once, without reopening the popup, and the purchase then brings the score back to
    // 0.
    EXPECT_FALSE(card.priceButton->button->interactable);
    scene.score->IncreaseScore(50);
    EXPECT_TRUE(card.priceButton->button->interactable);
    card.priceButton->button->OnClick.Raise();
    EXPECT_EQ(bought.steps, (std::vector<std::string>{"claimed"}));
    EXPECT_FALSE(second->IsOpen());
    EXPECT_EQ(scene.score->GameScore(), 0);
}

TEST_F(OfferPopupsTest, MiniOfferSellsItsOfferAndDeclinesOnlyOnClose) {
    PricedOffer special;
    // With an advertisement route and no price, the rewarded button should be the one left
    // showing.
    special.purchase = Purchase::Single;
    special.hasPrice = false;
    metagame::MiniOfferPopup* popup = manager->OpenMiniOfferPopup(special);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Object().Parent()->name, "mini offers");
    EXPECT_TRUE(popup->rewardedButton->Object().IsActiveSelf());
    EXPECT_FALSE(popup->unlockRewardButton->Object().IsActiveSelf());
    EXPECT_FALSE(popup->priceButton->Object().IsActiveSelf());
    EXPECT_FALSE(popup->normalButton->Object().IsActiveSelf());
    popup->rewardedButton->button->OnClick.Raise();
    // The reward's own action runs before the general claim, and no decline follows although the
    // popup closes.
    EXPECT_EQ(special.steps, (std::vector<std::string>{"rewarded", "claimed"}));
    EXPECT_FALSE(popup->IsOpen());

    PricedOffer priced;
    metagame::MiniOfferPopup* second = manager->OpenMiniOfferPopup(priced);
    // Starts at a value the purchase cannot leave behind, so a handler that never ran would be
    // noticed. With 60 coins and a price of 50 it must see 10, which proves the coins are taken
    // before the claim is announced.
    int balanceAtClaim = -1;
    second->OnOfferClaimed.Subscribe(this, [&] { balanceAtClaim = scene.score->GameScore(); });
    // Calls the handler directly, past the button, with no coins held: the purchase must still be
    // refused and the offer left unclaimed.
    second->OnNormalPurchase();
    EXPECT_TRUE(priced.steps.empty());
    scene.score->IncreaseScore(60);
    EXPECT_TRUE(second->priceButton->button->interactable);
    second->priceButton->button->OnClick.Raise();
    EXPECT_EQ(balanceAtClaim, 10);

    PricedOffer declined;
    metagame::MiniOfferPopup* third = manager->OpenMiniOfferPopup(declined);
    third->closeButton->OnClick.Raise();
    third->OnCloseButtonClicked();
    EXPECT_EQ(declined.steps, (std::vector<std::string>{"declined"}));
}

TEST_F(OfferPopupsTest, OfferChoiceBuildsItsButtonsFromItsLevelOn) {
    // The stored level has to be in the record before the popup opens, since opening is what
    // carries it into the current shield value.
    scene.game->Record().endUpgradeShieldLevel = 3;
    // A refused opening returns null and applies nothing, hence the shield value of 0.
    EXPECT_FALSE(manager->OpenOfferChoice(false));
    EXPECT_EQ(gameplay::UpgradeValues::CurrentShieldValue(), 0);

    metagame::OfferChoicePopup* popup = manager->OpenOfferChoice(true);
    ASSERT_TRUE(popup);
    EXPECT_EQ(gameplay::UpgradeValues::CurrentShieldValue(), 3);
    EXPECT_TRUE(popup->buttonList[0]->Object().IsActiveSelf());
    // With no coins the button falls back to the advertisement; the 100 added next cover the
    // price, and it switches to coins.
    EXPECT_TRUE(popup->buttonList[1]->IsRewarded());
    scene.score->IncreaseScore(100);
    EXPECT_FALSE(popup->buttonList[1]->IsRewarded());

    popup->Upgrade(metagame::StartTypes::Power, 2);
    // This popup has no button for the Level type, so the call must pass without changing the
    // record.
    popup->Upgrade(metagame::StartTypes::Level, 5);
    EXPECT_EQ(gameplay::UpgradeValues::CurrentPowerValue(), 2);
    EXPECT_EQ(scene.game->Record().startUpgradeLevelValueLevel, 0);
    // The levels raised the price beyond the balance; once closed, coins no longer re-check the buttons.
    EXPECT_TRUE(popup->buttonList[1]->IsRewarded());
    popup->OnPopupClosed();
    // The added coins equal the top of the price curve, so lack of money cannot be what keeps the
    // button on the advertisement.
    scene.score->IncreaseScore(1000);
    EXPECT_TRUE(popup->buttonList[1]->IsRewarded());
}

TEST_F(OfferPopupsTest, AnUpgradeOfferLevelsItsUpgradeAndSavesOnlyWhenClaimed) {
    metagame::UpgradeBase upgrade;
    upgrade.upgradeKeyName = "cashier";
    upgrade.upgradeSprite = "coin";
    // A fractional cost shows that the price is cut down to 12 and not rounded to 13.
    upgrade.CurrentCost = 12.9f;
    // The manager returns the general popup type here, and a failed cast gives null, which the
    // assertion catches.
    auto* popup = dynamic_cast<metagame::SpecialOfferPopup*>(manager->OpenUpgradeOffer(upgrade));
    ASSERT_TRUE(popup);
    const metagame::IPopupOffer& offer = *popup->CurrentPopupOffer;
    EXPECT_EQ(offer.GetOfferName(), "Get Cashier For Vitamin Bar");
    EXPECT_EQ(offer.GetOfferSprite(), "coin");
    EXPECT_EQ(offer.GetPurchaseMoneyAmount(), 12);
    // The offer reports a coin amount and still refuses coins, leaving the advertisement as its
    // way to be claimed.
    EXPECT_FALSE(offer.CanPurchaseWithMoney());
    EXPECT_EQ(offer.GetRewardedPopupPurchaseType(), Purchase::Single);
    popup->closeButton->OnClick.Raise();
    popup->OnCloseButtonClicked();
    EXPECT_EQ(upgrade.CurrentUpgradeLevel(), 0) << "a decline takes nothing";

    popup = dynamic_cast<metagame::SpecialOfferPopup*>(manager->OpenUpgradeOffer(upgrade));
    ASSERT_TRUE(popup);
    // Without an ads manager the advertisement's reward comes at once.
    popup->CurrentCard->OnRewardedButtonPressed();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(upgrade.CurrentUpgradeLevel(), 1);
    // Loads through the save manager instead of reading the live record, so it fails if the claim
    // changed memory alone.
    const auto onDisk = scene.game->inGameSaveManager->Load<framework::ActiveSaveData>();
    ASSERT_TRUE(onDisk) << "the record is written with the claim";
    ASSERT_EQ(onDisk->allUpgradeSaveDataList.size(), 1u);
    EXPECT_EQ(onDisk->allUpgradeSaveDataList[0].upgradeKeyName, "cashier");
    EXPECT_EQ(onDisk->allUpgradeSaveDataList[0].upgradeLevel, 1);
}

TEST_F(OfferPopupsTest, TheTestOfferLogsItsDeclineAndClaimOnceRegistered) {
    metagame::TestPopupOffer* offer = nullptr;
    World::Get().Build([&] { offer = &GameObject::Create("test offer").Add<metagame::TestPopupOffer>(); });
    std::vector<std::string> lines;
    engine::Log::OnLine().Subscribe(this, [&](engine::LogLevel, std::string_view line) {
        // Keeps just the coloured lines, so other log output cannot upset the exact two-line match
        // at the end.
        if (line.find("<color=") != std::string_view::npos) lines.emplace_back(line);
    });
    // Called once for two openings: the actions must still work after the first popup has been
    // declined and closed.
    offer->RegisterAction();
    metagame::SpecialOfferPopup* popup = manager->OpenSpecialOfferPopup(*offer);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->CurrentCard->RewardedCountToUnlock(), 3);
    popup->closeButton->OnClick.Raise();
    popup->OnCloseButtonClicked();
    popup = manager->OpenSpecialOfferPopup(*offer);
    popup->CurrentCard->OnClaimed();
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("<color=red>Declined</color>"),
                                            testing::HasSubstr("<color=green>Claimed</color>")));
}

}  // namespace
}  // namespace test

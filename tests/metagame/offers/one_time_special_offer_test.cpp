/*
 * Walks the one-time special offer through its whole life: opening, opening again, claiming by
 * advertisement, closing and reopening. The popup manager builds the mini popup from a template,
 * the offer keeps a reference to it while it is up, and the claim raises the extra start level,
 * plays a sound and reveals the costume root.
 */
#include "gameplay/upgrades/upgrade_values.h"
#include "metagame/offers/special_offers.h"
#include "metagame/popups/mini_offer_popup.h"
#include "metagame/popups/popup_manager.h"
#include "support/game_scene.h"

namespace test {
namespace {

using OneTimeSpecialOfferTest = EngineTest;

TEST_F(OneTimeSpecialOfferTest, AdvertisementGrantsTheExtraStartAndTheReferenceGoesWithThePopup) {
    GameScene::Build();
    metagame::OneTimeSpecialOffer* special = nullptr;
    World::Get().Build([&] {
        auto& popups = GameObject::Create("popups").Add<metagame::PopupManager>();
        popups.popupBaseList = {{metagame::PopupType::MiniOffer, [](GameObject& root) -> metagame::PopupBase& {
                                     auto& popup = root.Add<metagame::MiniOfferPopup>();
                                     popup.openingDuration = 0;
                                     GameObject& rewarded = root.AddChild("rewarded");
                                     popup.rewardedButton = rewarded.Add<metagame::RewardedButtonBase>();
                                     popup.rewardedButton->button = rewarded.Add<Button>();
                                     popup.offerNameTextField = root.AddChild("name").Add<Text>();
                                     return popup;
                                 }}};
        special = &GameObject::Create("special").Add<metagame::OneTimeSpecialOffer>();
        special->value = 15;
        popups.oneTimeSpecialOffer = *special;
        auto& costumeRoot = GameObject::Create("level decoration").Add<metagame::SpecialOfferCostumeRoot>();
        costumeRoot.root = costumeRoot.Object().AddChild("root");
        // Hidden beforehand, so finding it active later proves that the claim revealed it.
        costumeRoot.root->SetActive(false);
    });
    int purchaseSounds = 0;
    AddEffectAudio({"SFX_Start_Purchase"}).OnSfxAudioClipStarted.Subscribe(this, [&] { ++purchaseSounds; });
    Step();
    special->OpenPopup();
    metagame::MiniOfferPopup* popup = special->Popup();
    ASSERT_TRUE(popup);
    // The id is kept because the popup may be destroyed by the time of the last comparison, and a
    // new object could then reuse its address.
    const int firstId = popup->Object().InstanceId();
    // Opening while the popup is up must keep the same one and not stack a second.
    special->OpenPopup();
    EXPECT_EQ(special->Popup(), popup);
    EXPECT_EQ(popup->offerNameTextField->text, "+15");

    popup->rewardedButton->button->OnClick.Raise();
    EXPECT_EQ(gameplay::UpgradeValues::CurrentExtraStartLevelValue(), 15);
    EXPECT_EQ(purchaseSounds, 1);
    EXPECT_FALSE(special->Popup());
    EXPECT_TRUE(FindInScene<metagame::SpecialOfferCostumeRoot>()->root->IsActiveSelf());
    // The popup is already gone here, so this checks that closing with nothing open does no harm
    // to the next opening.
    special->ClosePopup();
    Step();
    special->OpenPopup();
    ASSERT_TRUE(special->Popup());
    EXPECT_NE(special->Popup()->Object().InstanceId(), firstId);
}

}  // namespace
}  // namespace test

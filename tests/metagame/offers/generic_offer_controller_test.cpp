/*
 * Follows generic offers from the controller's call, through the popup and its card, to the reward
 * that a click on the card's direct button grants. The fixture registers one centered popup whose
 * card is built in code, and gives the controller bundles for two kinds of offer. Tests raise the
 * button's click event directly and then read the score or the extra start level.
 */
#include "framework/score/score_manager.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "metagame/offers/generic_offer_controller.h"
#include "metagame/offers/special_offers.h"
#include "metagame/popups/offer_popups.h"
#include "metagame/popups/popup_manager.h"
#include "publisher/core/remote_config.h"
#include "support/game_scene.h"

namespace test {
namespace {

using metagame::GenericOfferController;
using metagame::GenericOfferTypes;
using metagame::PopupType;

class GenericOfferTest : public EngineTest {
protected:
    // An empty string leaves the remote config alone. A given one is loaded before the scene and
    // the controller exist, so anything they read while starting already sees it.
    void Start(std::string remote = "") {
        if (!remote.empty()) publisher::RemoteConfig::GetInstance().Init(remote);
        scene = GameScene::Build();
        Step();
        World::Get().Build([&] {
            auto& popups = GameObject::Create("popups").Add<metagame::PopupManager>();
            popups.popupBaseList = {{PopupType::OfferCentered2, [](GameObject& root) -> metagame::PopupBase& {
                                         auto& popup = root.Add<metagame::SpecialOfferPopup>();
                                         // With no opening time the popup is ready inside the call
                                         // that opens it, so tests can click without stepping the
                                         // world.
                                         popup.openingDuration = 0;
                                         popup.cardTemplate = [](GameObject& card) -> metagame::OfferCard& {
                                             auto& offerCard = card.Add<metagame::OfferCard>();
                                             GameObject& direct = card.AddChild("direct");
                                             offerCard.directButton = direct.Add<metagame::DirectPopupButton>();
                                             offerCard.directButton->button = direct.Add<Button>();
                                             offerCard.directButton->buttonText = direct.Add<Text>();
                                             offerCard.descriptionTextField = card.AddChild("text").Add<Text>();
                                             return offerCard;
                                         };
                                         return popup;
                                     }}};
            offers = &GameObject::Create("offers").Add<GenericOfferController>();
            // The last field is the text put before the amount: "Collect " with 40 reads "Collect
            // 40$", and "Start at +" with 7 reads "Start at +7". Leaving the other kinds out is
            // what lets the refusal test ask for one without a bundle.
            offers->offerBundleList = {{GenericOfferTypes::BonusFinished, "Bonus", "coin", "Collect "},
                                       {GenericOfferTypes::StartWithScore, "Head start", "level_up", "Start at +"}};
        });
    }

    // Looks among the manager's children and keeps those still open, so a closed popup is not
    // counted. The manager's Instance must already be set.
    static std::vector<metagame::SpecialOfferPopup*> OpenOffers() {
        std::vector<metagame::SpecialOfferPopup*> open;
        for (auto* popup : metagame::PopupManager::Instance->Object().GetAllInChildren<metagame::SpecialOfferPopup>())
            if (popup->IsOpen()) open.push_back(popup);
        return open;
    }

    GameScene scene;
    GenericOfferController* offers = nullptr;
};

TEST_F(GenericOfferTest, FirstThrottledOfferIsSwallowedAndLaterOnesShow) {
    Start();
    metagame::PopupManager::Instance->oneTimeSpecialOffer =
        GameObject::Create("special").Add<metagame::OneTimeSpecialOffer>();
    // The two calls use different values, so the later checks can tell which offer was shown: 5
    // must leave no trace, and the claim must give 7 rather than 12.
    offers->OfferStartWithScore(5);
    EXPECT_TRUE(OpenOffers().empty());
    offers->OfferStartWithScore(7);
    const auto shown = OpenOffers();
    ASSERT_EQ(shown.size(), 1u);
    metagame::OfferCard& card = *shown[0]->CurrentCard;
    EXPECT_EQ(card.descriptionTextField->text, "Start at +7");
    // Rewarded means a free claim for generic offers.
    card.directButton->button->OnClick.Raise();
    EXPECT_EQ(gameplay::UpgradeValues::CurrentExtraStartLevelValue(), 7);
}

TEST_F(GenericOfferTest, BonusMultipliesTheLevelCoinsAndSaturates) {
    Start(R"({"tag":"t","data":{"keys":["v1_generic_offer_bonus_finished_settings"],"values":["1,3"]}})");
    metagame::SpecialOfferPopup* popup = offers->OfferBonusFinished(40, 2);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->CurrentCard->descriptionTextField->text, "Collect 40$");
    EXPECT_EQ(popup->CurrentCard->directButton->buttonText->text, "Claim 3X");
    popup->CurrentCard->directButton->button->OnClick.Raise();
    // The claim brings 80 coins, twice the 40 named in the text.
    EXPECT_EQ(scene.score->GameScore(), 80);

    // Half the int maximum is 1073741823, and twice that is 2147483646. Added to the 80 already
    // held it no longer fits an int, and a wrapped sum would turn negative and fail the check
    // below.
    metagame::SpecialOfferPopup* huge = offers->OfferBonusFinished(std::numeric_limits<int>::max() / 2, 2);
    huge->CurrentCard->directButton->button->OnClick.Raise();
    EXPECT_GT(scene.score->GameScore(), 80);
}

TEST_F(GenericOfferTest, AKindWithoutABundleOrWithTwoIsRefused) {
    Start();
    EXPECT_THROW(offers->OfferStartUpgradeLevelValue(3), std::logic_error);
    EXPECT_TRUE(OpenOffers().empty());

    // Set before the build, because two bundles of one kind are reported during it as a counted
    // error and not as an exception.
    expectedErrors = 1;
    World::Get().Build([] {
        GameObject::Create("twice").Add<GenericOfferController>().offerBundleList = {
            {GenericOfferTypes::StartWithScore, "One", "play", ""},
            {GenericOfferTypes::StartWithScore, "Two", "play", ""}};
    });
}

}  // namespace
}  // namespace test

/*
 * Plays an offer card against an offer kept in memory that counts the callbacks it receives. A
 * test fills in a TestOffer, gets a card from BuildCard and hands the offer over with SetOffer,
 * then raises clicks or calls the card directly. The outcome is read from the offer's counters and
 * from the texts and active flags of the card's widgets, and for money also from the score of a
 * GameScene. The callbacks point back at the offer, so it has to stay alive and in place while the
 * card can still be clicked.
 */
#include "framework/score/score_manager.h"
#include "metagame/cards/offer_card.h"
#include "support/game_scene.h"

namespace test {
namespace {

using metagame::OfferCard;
using Purchase = metagame::RewardedPopupButtonPurchaseType;

// The defaults describe an offer for one advertisement with no price and no duration, so a test
// sets just the fields it is about.
struct TestOffer : metagame::IPopupOffer {
    Purchase purchase = Purchase::Single;
    int adsNeeded = 0;
    bool hasPrice = false;
    int price = 0;
    int duration = 0;
    int claims = 0;
    int rewardedEnds = 0;
    int unlockEnds = 0;
    std::function<void()> onClaim;

    std::string GetOfferName() const override { return "Magnet"; }
    std::string GetOfferSprite() const override { return "magnet"; }
    std::function<void()> OnOfferDeclinedAction() const override { return {}; }
    std::function<void()> OnOfferClaimedAction() const override {
        // The interface hands out its actions from const methods, so the counter is reached
        // through a const_cast. That is well defined because the tests declare their offers as
        // non-const locals.
        return [this] {
            ++const_cast<TestOffer*>(this)->claims;
            // The hook runs after the count is raised and is empty in most tests; calling an empty
            // std::function would throw, hence the check.
            if (onClaim) onClaim();
        };
    }
    std::function<void()> OnOfferRewardedFinishedAction() const override {
        return [this] { ++const_cast<TestOffer*>(this)->rewardedEnds; };
    }
    std::function<void()> OnOfferUnlockRewardedEndAction() const override {
        return [this] { ++const_cast<TestOffer*>(this)->unlockEnds; };
    }
    GameObject* GetMySceneObject() const override { return nullptr; }
    int GetDuration() const override { return duration; }
    Purchase GetRewardedPopupPurchaseType() const override { return purchase; }
    int GetRewardedCountToUnlock() const override { return adsNeeded; }
    bool CanPurchaseWithMoney() const override { return hasPrice; }
    int GetPurchaseMoneyAmount() const override { return price; }
};

// Puts the wrapper and its Button on one object and the label on a child, so deactivating that
// object hides the whole button.
template <class T>
Ref<T> AddButton(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    auto& wrapper = object.Add<T>();
    wrapper.button = object.Add<Button>();
    wrapper.buttonText = object.AddChild("text").Add<Text>();
    return wrapper;
}

class OfferCardTest : public EngineTest {
protected:
    // The callback wires the widgets and stores the card's address, and the pointer is
    // dereferenced afterwards, so this relies on Build having run the callback by the time it
    // returns. Tests call SetOffer on the result without a step in between.
    OfferCard& BuildCard() {
        OfferCard* card = nullptr;
        World::Get().Build([&] {
            GameObject& root = GameObject::Create("card");
            card = &root.Add<OfferCard>();
            card->rewardedButton = AddButton<metagame::RewardedButtonBase>(root, "rewarded");
            card->unlockRewardButton = AddButton<metagame::UnlockRewardButton>(root, "unlock");
            card->unlockRewardButton->counterTextField = root.AddChild("counter").Add<Text>();
            card->priceButton = AddButton<metagame::PricePopupButton>(root, "price");
            card->directButton = AddButton<metagame::DirectPopupButton>(root, "direct");
            card->offerDurationTextField = root.AddChild("duration").Add<Text>();
            card->offerNameTextField = root.AddChild("name").Add<Text>();
        });
        return *card;
    }
};

TEST_F(OfferCardTest, ButtonsFollowTheWayOfPaying) {
    struct Case {
        Purchase purchase;
        bool hasPrice;
        bool rewarded, unlock, price, direct;
    };
    // The purchase type picks the advertisement button and a price adds the price button beside
    // it, so Single with a price shows two. The direct button is expected when there is neither:
    // None without a price.
    const Case cases[] = {
        {Purchase::Single, false, true, false, false, false},   {Purchase::None, false, false, false, false, true},
        {Purchase::None, true, false, false, true, false},      {Purchase::Single, true, true, false, true, false},
        {Purchase::Multiple, false, false, true, false, false},
    };
    for (const Case& entry : cases) {
        TestOffer offer;
        offer.purchase = entry.purchase;
        offer.hasPrice = entry.hasPrice;
        OfferCard& card = BuildCard();
        card.SetOffer(offer);
        const auto shown = [](const auto& wrapper) { return wrapper->Object().IsActiveSelf(); };
        EXPECT_EQ(shown(card.rewardedButton), entry.rewarded) << static_cast<int>(entry.purchase) << entry.hasPrice;
        EXPECT_EQ(shown(card.unlockRewardButton), entry.unlock) << static_cast<int>(entry.purchase) << entry.hasPrice;
        EXPECT_EQ(shown(card.priceButton), entry.price) << static_cast<int>(entry.purchase) << entry.hasPrice;
        EXPECT_EQ(shown(card.directButton), entry.direct) << static_cast<int>(entry.purchase) << entry.hasPrice;
        // The offer is a local of this iteration, so its card is given up along with it.
        card.Object().Destroy();
    }
}

TEST_F(OfferCardTest, SeveralAdvertisementsClaimOnTheLastAndNoneNeededClaimsAtOnce) {
    TestOffer offer;
    offer.purchase = Purchase::Multiple;
    offer.adsNeeded = 3;
    offer.duration = 75;
    OfferCard& card = BuildCard();
    card.SetOffer(offer);
    EXPECT_EQ(card.offerNameTextField->text, "Magnet");
    // 75 seconds are one full minute and 15 seconds, hence "1:15".
    EXPECT_EQ(card.offerDurationTextField->text, "1:15");
    EXPECT_EQ(card.unlockRewardButton->counterTextField->text, "0/3");
    // Each pair holds the total of claims and the counter text after one more click. Two clicks
    // move just the counter; the third reaches 3 of 3, claims, and starts the counter over at 0.
    const std::pair<int, std::string_view> steps[] = {{0, "1/3"}, {0, "2/3"}, {1, "0/3"}};
    for (const auto& [claims, counter] : steps) {
        card.unlockRewardButton->button->OnClick.Raise();
        EXPECT_EQ(offer.claims, claims);
        EXPECT_EQ(card.unlockRewardButton->counterTextField->text, counter);
    }
    // This callback fires for each advertisement, unlike the claim, which came once in the three
    // clicks.
    EXPECT_EQ(offer.unlockEnds, 3);

    // With adsNeeded left at 0 the first click is already enough, and a duration of 0 hides the
    // duration text.
    TestOffer free;
    free.purchase = Purchase::Multiple;
    OfferCard& other = BuildCard();
    other.SetOffer(free);
    EXPECT_FALSE(other.offerDurationTextField->Object().IsActiveSelf());
    other.unlockRewardButton->button->OnClick.Raise();
    EXPECT_EQ(free.claims, 1);

    TestOffer single;
    OfferCard& third = BuildCard();
    third.SetOffer(single);
    third.rewardedButton->button->OnClick.Raise();
    EXPECT_EQ(single.claims, 1);
    EXPECT_EQ(single.rewardedEnds, 1);
}

TEST_F(OfferCardTest, PriceIsPaidOnlyWhenTheBalanceCoversIt) {
    GameScene scene = GameScene::Build();
    Step();
    // One coin short of the price of 100, to test the boundary from below.
    scene.score->IncreaseScore(99);
    TestOffer offer;
    offer.purchase = Purchase::None;
    offer.hasPrice = true;
    offer.price = 100;
    // Starts at a value that no balance in this test takes, so a claim that never ran can't pass
    // for one.
    int balanceAtClaim = -1;
    offer.onClaim = [&] { balanceAtClaim = scene.score->GameScore(); };
    OfferCard& card = BuildCard();
    card.SetOffer(offer);
    card.UpdatePurchaseButton();
    EXPECT_FALSE(card.priceButton->button->interactable);
    EXPECT_EQ(card.priceButton->buttonText->text, "100");
    // Goes around the disabled button, which shows that the payment checks the balance itself: no
    // claim, and the 99 coins stay.
    card.PurchaseWithMoney();
    EXPECT_EQ(offer.claims, 0);
    EXPECT_EQ(scene.score->GameScore(), 99);

    // 99 + 1 equals the price exactly, and an equal balance is enough. The card is told to refresh
    // again, as it was after SetOffer, before the button state is read.
    scene.score->IncreaseScore(1);
    card.UpdatePurchaseButton();
    EXPECT_TRUE(card.priceButton->button->interactable);
    card.priceButton->button->OnClick.Raise();
    EXPECT_EQ(offer.claims, 1);
    // The offer's claim runs before the coins are taken.
    EXPECT_EQ(balanceAtClaim, 100);
    EXPECT_EQ(scene.score->GameScore(), 0);
}

}  // namespace
}  // namespace test

/*
 * Checks the cosmetics store from the look of its items to buying and wearing them. Selecting an
 * item decides which action button shows; pressing that button changes the item's flags, the worn
 * cosmetic and, for priced items, the score. The store, its two tabs and the cosmetic manager work
 * on one resource container, so a change made by one shows in the others. The fixture wires the
 * buttons, labels and tabs by hand and initializes the cosmetics before the store. Opening and
 * closing also move the game state to Store and back.
 */
#include "metagame/store/store_ui_manager.h"
#include "support/cosmetic_resources.h"
#include "support/game_scene.h"

namespace test {
namespace {

using metagame::CosmeticFlags;
using metagame::StoreItemButtonBase;
using metagame::StoreItemButtonCostume;
using metagame::StoreUIManager;

// The three states build on one another's flags: Owned has been purchased, Open is unlocked but
// not purchased, and Locked is shown without being unlocked.
constexpr CosmeticFlags Owned{.allowed = true, .purchased = true, .available = true, .unlocked = true};
constexpr CosmeticFlags Open{.allowed = true, .available = true, .unlocked = true};
constexpr CosmeticFlags Locked{.allowed = true, .available = true, .showed = true};

// The texts and icons all derive from the name, so a test can predict them: "A" gives "A store",
// "A text", "A.svg" and "A_dark.svg".
metagame::CostumeData Costume(std::string name, CosmeticFlags flags, int cost = 0) {
    metagame::CostumeData costume;
    costume.cosmeticName = name;
    costume.storeName = name + " store";
    costume.description = name + " text";
    costume.cosmeticSprite = name + ".svg";
    costume.siluetSprite = name + "_dark.svg";
    costume.flags = flags;
    costume.cost = cost;
    return costume;
}

/// Costumes: A (the default, owned), Priced (100 coins), Due (locked until level 3, then rewarded), Free, Video
/// (rewarded), Owned2 (owned, not worn) and Hidden (neither shown nor open); accessories: X (the default), Hat (50).
metagame::CosmeticResources Catalogue() {
    metagame::CosmeticResources resources;
    // Each copy starts from a base state and then gets the one flag that says how the item is
    // obtained: by coins, by reward or for free.
    CosmeticFlags priced = Open, due = Locked, free = Open, video = Open;
    priced.priced = true;
    due.rewarded = true;
    free.free = true;
    video.rewarded = true;
    auto scheduled = Costume("Due", due);
    scheduled.endGameReward = true;
    // The order is the level that unlocks the item, shown as "Lv3" on its button and "Unlock at
    // Level 3" in the description.
    scheduled.endGameRewardOrder = 3;
    resources.costumeContainer.costumeDataList = {Costume("A", Owned),
                                                  Costume("Priced", priced, 100),
                                                  scheduled,
                                                  Costume("Free", free),
                                                  Costume("Video", video),
                                                  Costume("Owned2", Owned),
                                                  Costume("Hidden", {.allowed = true, .available = true})};
    resources.costumeContainer.defaultCostumeData = "A";
    metagame::AccessoryData bare, hat;
    bare.cosmeticName = "X";
    bare.flags = Owned;
    hat.cosmeticName = "Hat";
    hat.flags = priced;
    hat.cost = 50;
    resources.accessoryContainerContainer.accessoryDataList = {bare, hat};
    resources.accessoryContainerContainer.defaultAccessoryData = "X";
    return resources;
}

template <class T>
Template<metagame::StoreItemButton<T>> ItemTemplate() {
    // Button and background sit on the root itself, so deactivating an item hides it whole. The
    // lock and the level label are children, as they are switched on their own.
    return [](GameObject& root) -> metagame::StoreItemButton<T>& {
        auto& item = root.Add<metagame::StoreItemButton<T>>();
        item.itemButton = root.Add<Button>();
        item.backgroundImage = root.Add<UiImage>();
        item.itemImageSprite = root.AddChild("icon").Add<UiImage>();
        item.lockImage = root.AddChild("lock");
        item.unlockLevelText = root.AddChild("level").Add<Text>();
        item.cosmeticNameText = root.AddChild("name").Add<Text>();
        return item;
    };
}

class StoreScreenTest : public EngineTest {
protected:
    void SetUp() override {
        scene = GameScene::Build();
        Step();
        cosmetics = &GameObject::Create("cosmetics").Add<metagame::CosmeticManager>();
        // The same container goes to the cosmetic manager and to the store, so a purchase flag set
        // through one is seen by the other.
        scene.game->resourceContainer = Holding(Catalogue());
        cosmetics->Initialize(scene.game, scene.game->resourceContainer);
        GameObject& root = GameObject::Create("store");
        store = &root.Add<StoreUIManager>();
        // The object's name is what Actions() reports, so these strings are the ones the tests
        // expect.
        const auto button = [&](std::string name) { return Ref<Button>(root.AddChild(name).Add<Button>()); };
        store->buyButton = button("buy");
        store->rewardedButton = button("rewarded");
        store->selectButton = button("select");
        store->selectedButton = button("selected");
        store->freeButton = button("free");
        store->openButton = button("open");
        store->closeButton = button("close");
        store->titleText = root.AddChild("title").Add<Text>();
        store->descriptionText = root.AddChild("description").Add<Text>();
        store->costText = root.AddChild("cost").Add<Text>();
        costumes = &root.AddChild("costumes").Add<metagame::StoreTabCostume>();
        costumes->storeItemButton = ItemTemplate<metagame::CostumeData>();
        // The tab's own look, unlike the defaults, so that a face shows where it came from.
        costumes->itemButtonSprite = {Color::Hex(0x010101), Color::Hex(0x020202), Color::Hex(0x030303),
                                      Color::Hex(0x040404), Color::Hex(0x050505)};
        costumes->isFirstTab = true;
        accessories = &root.AddChild("accessories").Add<metagame::StoreTabAccessory>();
        accessories->storeItemButton = ItemTemplate<metagame::AccessoryData>();
        costumes->buttonImage = root.AddChild("costume tab").Add<UiImage>();
        accessories->buttonImage = root.AddChild("accessory tab").Add<UiImage>();
        store->storeTabCostumeList = {*costumes};
        store->storeTabAccessoryList = {*accessories};
        // Initialize comes last, as it needs the buttons, labels and tab lists set above. The
        // third argument is null, and under that a press on the rewarded button grants the item at
        // once.
        store->Initialize(scene.game, scene.game->resourceContainer, nullptr, *cosmetics);
    }

    // Searches both tabs by cosmetic name and throws on an unknown one, so a misspelt name ends
    // the test instead of returning some other item.
    StoreItemButtonBase& Item(std::string_view name) {
        // The list type is spelled out because the two tabs have different classes and can share a
        // list only as pointers to their base.
        for (auto* tab : std::initializer_list<metagame::StoreTabBase*>{costumes, accessories})
            for (StoreItemButtonBase* button : tab->GetItemButtonList())
                if (button->Data()->cosmeticName == name) return *button;
        throw std::invalid_argument(std::string(name));
    }

    /// The shown action buttons, by name.
    std::vector<std::string> Actions() const {
        std::vector<std::string> shown;
        for (const auto* button : {&store->buyButton, &store->rewardedButton, &store->selectButton,
                                   &store->selectedButton, &store->freeButton})
            if ((*button)->Object().IsActiveSelf()) shown.push_back((*button)->Object().name);
        return shown;
    }

    // Raises the event whatever the interactable state, so the store's handlers have to hold their
    // own checks.
    void Press(const Ref<Button>& button) { button->OnClick.Raise(); }

    GameScene scene;
    metagame::CosmeticManager* cosmetics = nullptr;
    StoreUIManager* store = nullptr;
    metagame::StoreTabCostume* costumes = nullptr;
    metagame::StoreTabAccessory* accessories = nullptr;
};

TEST_F(StoreScreenTest, EachItemStateHasItsOwnFace) {
    const metagame::StoreButtonFaces& faces = costumes->itemButtonSprite;
    struct Case {
        std::string item;
        bool shown;
        Color face;
        bool locked;
        std::string icon;
    };
    const std::vector<Case> cases{
        {"A", true, faces.useSprite, false, "A.svg"},                  // the default, worn
        {"Owned2", true, faces.purchasedSprite, false, "Owned2.svg"},  // owned
        {"Priced", true, faces.unlockedSprite, false, "Priced.svg"},   // can be had
        {"Due", true, faces.showedSprite, true, "Due_dark.svg"},       // locked until its level
        {"Hidden", false, faces.showedSprite, false, "Hidden.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        StoreItemButtonBase& item = Item(c.item);
        EXPECT_EQ(item.Object().IsActiveSelf(), c.shown);
        EXPECT_EQ(item.Object().name, "item_" + c.item);
        // A hidden item keeps its name but its look is not checked, so the face in its row is a
        // filler.
        if (!c.shown) continue;
        EXPECT_EQ(item.backgroundImage->color, c.face);
        EXPECT_EQ(item.lockImage->IsActiveSelf(), c.locked);
        EXPECT_EQ(item.itemImageSprite->icon, c.icon);
    }
    EXPECT_TRUE(Item("Due").unlockLevelText->Object().IsActiveSelf());
    EXPECT_EQ(Item("Due").unlockLevelText->text, "Lv3");

    // The unlock changes the cosmetic's flags; FireOnChange then has the item buttons redrawn from
    // them. Due ends with the unlocked face, not the purchased one, as nothing was bought.
    cosmetics->UnlockCostume(*Item("Due").Data(), false);
    store->FireOnChange();
    EXPECT_EQ(Item("Due").backgroundImage->color, faces.unlockedSprite);
    EXPECT_FALSE(Item("Due").unlockLevelText->Object().IsActiveSelf());
}

TEST_F(StoreScreenTest, SelectingAnItemOffersTheOneActionThatFitsIt) {
    scene.score->SetScore(100);
    struct Case {
        std::string item;
        std::vector<std::string> actions;
        std::string description;
    };
    // Each state offers at most one action. Due offers none, and its description gives way to the
    // unlock level.
    const std::vector<Case> cases{
        {"A", {"selected"}, "A text"},    {"Owned2", {"select"}, "Owned2 text"}, {"Priced", {"buy"}, "Priced text"},
        {"Due", {}, "Unlock at Level 3"}, {"Free", {"free"}, "Free text"},       {"Video", {"rewarded"}, "Video text"},
    };
    store->OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Item(c.item).FireOnItemSelect();
        EXPECT_EQ(Actions(), c.actions);
        EXPECT_EQ(store->descriptionText->text, c.description);
        EXPECT_EQ(store->titleText->text, c.item + " store");
    }
    Item("Priced").FireOnItemSelect();
    EXPECT_EQ(store->costText->text, "$100");
    EXPECT_TRUE(store->buyButton->interactable);
    scene.score->SetScore(99);
    // The item is selected again so that the buy button is worked out against the new balance of
    // 99 for a price of 100.
    Item("Priced").FireOnItemSelect();
    EXPECT_FALSE(store->buyButton->interactable) << "one coin short";
}

TEST_F(StoreScreenTest, BuyChecksTheBalanceWhenPressed) {
    scene.score->SetScore(100);
    store->OpenStore();
    Item("Priced").FireOnItemSelect();
    ASSERT_TRUE(store->buyButton->interactable);
    // The balance drops after the button was enabled. The press must check it again: nothing is
    // bought, the score stays at 99 and A is still worn.
    scene.score->SetScore(99);
    Press(store->buyButton);
    EXPECT_FALSE(Item("Priced").Data()->flags.purchased);
    EXPECT_EQ(scene.score->GameScore(), 99);
    EXPECT_EQ(cosmetics->GetCurrentCostumeData()->cosmeticName, "A");

    // 130 - 100 leaves 30, in the live score as well as in the record. The item is also put on at
    // once, so the action shown is "selected" and not "select".
    scene.score->SetScore(130);
    Item("Priced").FireOnItemSelect();
    Press(store->buyButton);
    EXPECT_TRUE(Item("Priced").Data()->flags.purchased);
    EXPECT_EQ(scene.score->GameScore(), 30);
    EXPECT_EQ(scene.game->Record().score, 30) << "the balance is saved with the purchase";
    EXPECT_EQ(cosmetics->GetCurrentCostumeData()->cosmeticName, "Priced");
    EXPECT_EQ(Actions(), std::vector<std::string>{"selected"});
}

TEST_F(StoreScreenTest, RewardedAndFreeItemsAreGrantedAndWornAtOnce) {
    store->OpenStore();
    int purchased = 0;
    // The subscription lasts to the end of the test. Its name check would therefore fail if the
    // free costume or the bought hat raised this event too.
    store->OnCosmeticPurchased.Subscribe(this, [&](metagame::CosmeticData& item) {
        EXPECT_EQ(item.cosmeticName, "Video");
        ++purchased;
    });
    Item("Video").FireOnItemSelect();
    Press(store->rewardedButton);
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(cosmetics->GetCurrentCostumeData()->cosmeticName, "Video");
    Item("Free").FireOnItemSelect();
    Press(store->freeButton);
    EXPECT_TRUE(Item("Free").Data()->flags.purchased);
    EXPECT_EQ(cosmetics->GetCurrentCostumeData()->cosmeticName, "Free");
    // A granted item is worn as well, so it gets the face of the item in use and not the one for
    // owned items.
    EXPECT_EQ(Item("Free").backgroundImage->color, costumes->itemButtonSprite.useSprite);

    accessories->OpenTab();
    // Exactly the price of Hat, which shows that a balance equal to the price is enough.
    scene.score->SetScore(50);
    Item("Hat").FireOnItemSelect();
    Press(store->buyButton);
    EXPECT_EQ(cosmetics->GetCurrentAccessoryData()->cosmeticName, "Hat");
    EXPECT_EQ(cosmetics->GetCurrentCostumeData()->cosmeticName, "Free") << "an accessory leaves the costume be";
}

TEST_F(StoreScreenTest, OpeningATabClosesTheOtherAndSelectsTheWornItemOfItsKind) {
    int costumeTabs = 0, accessoryTabs = 0;
    // The counters are attached after SetUp, so the tab opened by Initialize is not counted.
    // Opening the store does not count either: the costume counter is still 0 after OpenStore.
    costumes->OnCostumeTabOpen.Subscribe(this, [&] { ++costumeTabs; });
    accessories->OnAccessoryTabOpen.Subscribe(this, [&] { ++accessoryTabs; });
    EXPECT_EQ(costumes->buttonImage->color, costumes->tabButtonActiveSprite) << "the first tab is open from the start";
    EXPECT_EQ(accessories->buttonImage->color, accessories->tabButtonDeActiveSprite);
    store->OpenStore();
    accessories->OpenTab();
    EXPECT_EQ(accessories->buttonImage->color, accessories->tabButtonActiveSprite);
    EXPECT_EQ(costumes->buttonImage->color, costumes->tabButtonDeActiveSprite);
    EXPECT_EQ(std::pair(costumeTabs, accessoryTabs), std::pair(0, 1));
    ASSERT_NE(store->CurrentCosmetic(), nullptr);
    // X is the default accessory and the one worn, so opening its tab selects it in place of the
    // costume.
    EXPECT_EQ(store->CurrentCosmetic()->cosmeticName, "X");

    // A costume's entry does nothing while an accessory is selected.
    Item("Hat").FireOnItemSelect();
    // 500 coins would pay for Hat at 50 many times over, so the refusal cannot come from the
    // balance.
    scene.score->SetScore(500);
    store->BuySelectedCostume();
    store->SelectCostume();
    EXPECT_FALSE(Item("Hat").Data()->flags.purchased);
    EXPECT_EQ(scene.score->GameScore(), 500);
    EXPECT_EQ(cosmetics->GetCurrentCostumeData()->cosmeticName, "A");
    costumes->OpenTab();
    EXPECT_EQ(costumeTabs, 1);
    // Going back to the costume tab moves the selection to the worn costume, A, and not to the
    // last item picked.
    EXPECT_EQ(store->CurrentCosmetic()->cosmeticName, "A");
}

TEST_F(StoreScreenTest, OpeningAndClosingSwitchTheGameStateOnceAndReportChanges) {
    int opened = 0, closedWithChanges = 0;
    store->OnStoreOpen.Subscribe(this, [&] { ++opened; });
    store->OnStoreCloseWithChanges.Subscribe(this, [&] { ++closedWithChanges; });
    // The store must come back to the state it was opened from, so the test sets a known one
    // first.
    scene.state->ChangeGameState(framework::GameState::Init);
    Press(store->openButton);
    Press(store->openButton);
    EXPECT_EQ(opened, 1) << "opening an open store does nothing";
    EXPECT_EQ(scene.state->CurrentState(), framework::GameState::Store);
    EXPECT_FALSE(store->openButton->Object().IsActiveSelf());
    // Wearing another costume is the change that the first close reports. The second visit changes
    // nothing, so the counter stays at 1.
    Item("Owned2").FireOnItemSelect();
    Press(store->selectButton);
    Press(store->closeButton);
    EXPECT_EQ(scene.state->CurrentState(), framework::GameState::Init);
    EXPECT_TRUE(store->openButton->Object().IsActiveSelf());
    Press(store->openButton);
    Press(store->closeButton);
    EXPECT_EQ(closedWithChanges, 1);

    // The open button follows the game state by itself: it was visible in Init and hides on the
    // change to InGame.
    scene.state->ChangeGameState(framework::GameState::InGame);
    EXPECT_FALSE(store->openButton->Object().IsActiveSelf()) << "the store is for before the run";
}

}  // namespace
}  // namespace test

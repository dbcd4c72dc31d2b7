/*
 * Drives the upgrade shop from opening to closing: the tabbed menu, the menu filtered by type, the
 * reminder, the lesson and claim popups, and the cooldown. The fixture gives an UpgradeManager
 * four upgrades, and the popups spawn cards that show the manager's copies of them. Purchases run
 * from a card's button through the score to the level and the saved record, so the tests read all
 * of these after a press. Frames must be stepped for taps to land, for pictures to be drawn and
 * for closed popups to be destroyed. Some presses go through the interface and others raise the
 * click event directly, which skips the button's own interactable state.
 */
#include "content/kits/upgrade_popups.h"
#include "engine/render/display.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "framework/save/local_disk_save_manager.h"
#include "metagame/popups/upgrade_menu.h"
#include "metagame/upgrades_system/upgrade_manager.h"
#include "support/game_scene.h"
#include "support/render_test.h"

namespace test {
namespace {

using metagame::PopupType;
using metagame::UpgradeBase;
using metagame::UpgradeCard;
using metagame::UpgradeType;

// The price grows linearly, start + level * perLevel: Speed costs 10 at level 0 and 15 at level 1.
struct UpgradeRow {
    std::string key;
    UpgradeType type;
    std::string icon;
    float start;
    int perLevel;
};

/// The game scene with an upgrade manager over four upgrades, a popup manager on a canvas with the upgrade popups,
/// and 100 coins.
class UpgradeMenuTest : public EngineTest {
protected:
    UpgradeMenuTest() {
        World::Get().Build([&] {
            upgrades = &GameObject::Create("upgrades").Add<metagame::UpgradeManager>();
            const UpgradeRow rows[] = {{"Speed", UpgradeType::Player, "level_up.svg", 10, 5},
                                       {"Power", UpgradeType::Vehicle, "power.svg", 40, 20},
                                       {"Hose", UpgradeType::Water, "shield.svg", 30, 10},
                                       {"Station", UpgradeType::Department, "income.svg", 200, 50}};
            for (const UpgradeRow& row : rows) {
                auto upgrade = std::make_unique<metagame::UpgradeTest>();
                // Key and shown text are the same string, so a card can be found by key and its
                // name label compared with that same word.
                upgrade->upgradeKeyName = upgrade->upgradeText = row.key;
                upgrade->upgradeType = row.type;
                upgrade->upgradeSprite = row.icon;
                upgrade->startCost = row.start;
                upgrade->costMultiplier = row.perLevel;
                // A cap of 6 makes level 3 exactly half of the fill image.
                upgrade->maxLevelForMoney = 6;
                // The list takes ownership here. The tests later reach an upgrade through its card
                // or through GetUpgradeClone, not through this pointer.
                upgrades->allUpgradesList.push_back(std::move(upgrade));
            }
        });
        scene = GameScene::Build();
        World::Get().Build([&] {
            GameObject& canvas = Kit::Canvas("popup canvas", 10);
            GameObject& holder = canvas.AddChild("popups");
            holder.Add<RectNode>().Stretch();
            popups = &holder.Add<metagame::PopupManager>();
            popups->popupBaseList = content::UpgradePopupTemplates();
        });
        Step();
        scene.score->SetScore(100);
    }

    // Looks a card up by its upgrade's key and not by position, so the tests don't depend on the
    // order of spawning. Empty references and cards without an upgrade are passed over.
    UpgradeCard& CardOf(const std::vector<Ref<UpgradeCard>>& cards, const std::string& key) const {
        const auto found = std::ranges::find_if(cards, [&](const auto& card) {
            return card && card->MyUpgradeBase && card->MyUpgradeBase->upgradeKeyName == key;
        });
        EXPECT_NE(found, cards.end()) << key;
        return **found;
    }

    // Raises the click event itself, so it reaches the purchase handler even when the button is
    // not interactable. That lets a test show that the handler checks the balance on its own.
    static void Press(const Ref<metagame::PricePopupButton>& button) { button->button->OnClick.Raise(); }

    /// A real press and release, a frame each, on the shown button with that caption.
    void Tap(const std::string& caption) {
        // The caption has to be unique among the pressable buttons, since the first match is
        // tapped. "10" works because the other starting prices are 40, 30 and 200.
        const auto buttons = Interface::PressableButtons();
        const auto found = std::ranges::find(buttons, caption, &PressableButton::text);
        ASSERT_NE(found, buttons.end()) << caption;
        EngineTest::Tap(found->center);
    }

    void Draw(const std::string& path) {
        // No camera clears the frame here, and the shade lets the last one show through.
        DrawInterfaceOver(*display, *interfaceRenderer, Color{0.45f, 0.7f, 0.95f});
        display->SaveFrame(path);
    }

    // Members are destroyed in reverse order, so the renderer declared after the display goes
    // before it.
    std::optional<Display> display{Display::Options{.width = 540, .height = 960}};
    std::optional<UiRenderer> interfaceRenderer{std::in_place};
    GameScene scene;
    metagame::UpgradeManager* upgrades = nullptr;
    metagame::PopupManager* popups = nullptr;
};

TEST_F(UpgradeMenuTest, TheTabbedMenuSellsUpgradesForCoinsAndKeepsTheSpend) {
    // A title of blanks counts as no title, and the menu falls back to "Upgrades".
    metagame::UpgradePopupMenuBase* menu = popups->OpenUpgradePopupTabs("  ");
    ASSERT_NE(menu, nullptr);
    StepSeconds(1);
    Draw("/tmp/upgrade_menu.png");
    EXPECT_EQ(menu->titleTextFieldList.front()->text, "Upgrades");
    ASSERT_EQ(menu->SpawnedUpgradeCardsList.size(), 4u);

    UpgradeCard& speed = CardOf(menu->SpawnedUpgradeCardsList, "Speed");
    UpgradeCard& station = CardOf(menu->SpawnedUpgradeCardsList, "Station");
    EXPECT_EQ(speed.priceButton->buttonText->text, "10");
    EXPECT_TRUE(speed.Object().IsActiveInHierarchy()) << "the first tab is open";
    EXPECT_FALSE(station.Object().IsActiveInHierarchy());
    EXPECT_FALSE(station.priceButton->button->interactable) << "200 coins are more than the balance";

    // Speed costs 10, so 100 coins become 90. The card then shows the price for level 1, 10 + 5 =
    // 15.
    Tap("10");
    EXPECT_EQ(scene.score->GameScore(), 90);
    EXPECT_EQ(speed.MyUpgradeBase->CurrentUpgradeLevel(), 1);
    EXPECT_EQ(speed.priceButton->buttonText->text, "15");
    EXPECT_EQ(speed.upgradeLevelTextField->text, "1");
    // A separate save manager reads the record back from disk, so this checks what was written and
    // not what the running scene holds in memory.
    const auto saved = framework::LocalDiskSaveManager().Load<framework::ActiveSaveData>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->score, 90) << "the record keeps the spend";
    // One entry for four upgrades: those that were not bought have no entry in the record.
    ASSERT_EQ(saved->allUpgradeSaveDataList.size(), 1u);
    EXPECT_EQ(saved->allUpgradeSaveDataList[0].upgradeLevel, 1);

    Press(station.priceButton);
    EXPECT_EQ(scene.score->GameScore(), 90) << "a price beyond the balance buys nothing";
    EXPECT_EQ(station.MyUpgradeBase->CurrentUpgradeLevel(), 0);

    // A tab's press opens its page alone, whichever way along the row it lies.
    Tap("DEPT");
    EXPECT_TRUE(station.Object().IsActiveInHierarchy());
    EXPECT_FALSE(speed.Object().IsActiveInHierarchy());
    menu->SetTabGroup(metagame::TabType::Player);
    EXPECT_TRUE(speed.Object().IsActiveInHierarchy());
    menu->SetTabGroup(metagame::TabType::Dept);
    EXPECT_TRUE(station.Object().IsActiveInHierarchy());
    EXPECT_FALSE(speed.Object().IsActiveInHierarchy()) << "the page left behind closes";
    menu->SetTabGroup(metagame::TabType::Player);
    Step();
    Draw("/tmp/upgrade_menu_after.png");

    scene.score->IncreaseScore(500);
    EXPECT_TRUE(station.priceButton->button->interactable) << "cards follow the balance while open";
    // The reference turns empty once the menu is destroyed. The raw pointer still works right
    // after OnPopupClosed, as destruction has happened by the end of the next Step, and must not
    // be used beyond that.
    const Ref<metagame::UpgradePopupMenuBase> closed = menu;
    menu->OnPopupClosed();
    EXPECT_FALSE(menu->IsOpen());
    scene.score->SetScore(0);
    // A balance of 1 is far below Station's price of 200, so a card that was still listening would
    // turn its button off.
    scene.score->IncreaseScore(1);
    EXPECT_TRUE(station.priceButton->button->interactable) << "a closed menu no longer follows the balance";
    Step();
    EXPECT_FALSE(closed);
}

TEST_F(UpgradeMenuTest, PricesFillsAndFiltersFollowTheUpgrade) {
    // The type filter deactivates the cards that don't match but keeps them in the list, which is
    // why Speed can still be looked up below.
    metagame::UpgradePopupMenuBase* menu = popups->OpenUpgradePopupSingle(UpgradeType::Water, "Water");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->useTabs);
    EXPECT_EQ(menu->titleTextFieldList.front()->text, "Water");
    UpgradeCard& hose = CardOf(menu->SpawnedUpgradeCardsList, "Hose");
    EXPECT_TRUE(hose.Object().IsActiveSelf());
    EXPECT_FALSE(CardOf(menu->SpawnedUpgradeCardsList, "Speed").Object().IsActiveSelf());

    // The price text is (start + level * perLevel), times the global multiplier when that flag is
    // set: 10 + 2 * 5 = 20, and 20 * 1.25 = 25.
    struct Case {
        float start;
        int perLevel, level;
        bool global;
        std::string price;
    };
    UpgradeBase& upgrade = *hose.MyUpgradeBase;
    // The last two cases pin the rounding of halves to the even neighbour: 2.5 shows "2" and 3.5
    // shows "4". Rounding halves up would give "3" for the first.
    for (const Case& price : {Case{10, 5, 2, false, "20"}, Case{10, 5, 2, true, "25"}, Case{2.5f, 5, 0, false, "2"},
                              Case{3.5f, 5, 0, false, "4"}}) {
        upgrade.startCost = price.start;
        upgrade.costMultiplier = price.perLevel;
        upgrade.SetUpgradeLevel(price.level);
        upgrade.hasGlobalMultiplier = price.global;
        // Set in all the cases, so that the flag alone decides whether it counts.
        upgrade.GlobalMultiplier = 1.25f;
        hose.UpdatePrice();
        EXPECT_EQ(hose.priceButton->buttonText->text, price.price) << price.start << " at " << price.level;
    }
    upgrade.SetUpgradeLevel(3);
    hose.UpdateFillImage();
    EXPECT_FLOAT_EQ(hose.fillImage->fillAmount, 0.5f);
    // A cap of 0 must give an empty bar and not a division by zero.
    upgrade.maxLevelForMoney = 0;
    hose.UpdateFillImage();
    EXPECT_FLOAT_EQ(hose.fillImage->fillAmount, 0);
}

TEST_F(UpgradeMenuTest, AManualUpgradeStaysHiddenAndTheReminderClosesAfterOnePurchase) {
    // The flag goes on the manager's copy before the menu opens, because that copy is what the
    // cards show.
    upgrades->GetUpgradeClone("Power")->manuelStart = true;
    metagame::UpgradePopupMenuBase* menu = popups->OpenUpgradePopupSingle("");
    UpgradeCard& power = CardOf(menu->SpawnedUpgradeCardsList, "Power");
    EXPECT_FALSE(power.Object().IsActiveSelf());
    // Power is a Vehicle upgrade and so matches this filter, yet the manual flag still keeps it
    // hidden.
    menu->SetByType({UpgradeType::Vehicle, UpgradeType::Player});
    EXPECT_FALSE(power.Object().IsActiveSelf());
    menu->OnPopupClosed();
    Step();

    // This upgrade was never given to the manager, so there is no copy of it to put on a card.
    metagame::UpgradeTest stranger;
    stranger.upgradeKeyName = "Unknown";
    metagame::UpgradeReminderPopup* reminder =
        popups->OpenUpgradeReminder({upgrades->GetUpgradeClone("Speed"), upgrades->GetUpgradeClone("Hose"), &stranger});
    ASSERT_NE(reminder, nullptr);
    ASSERT_EQ(reminder->SpawnedUpgradeCard.size(), 2u) << "an upgrade without a copy gets no card";
    StepSeconds(1);
    Draw("/tmp/upgrade_reminder.png");
    // Cards keep the order of the request, so index 1 is Hose at 30 coins, which leaves 70 of 100.
    Press(reminder->SpawnedUpgradeCard[1]->priceButton);
    EXPECT_FALSE(reminder->IsOpen());
    EXPECT_EQ(scene.score->GameScore(), 70);

    popups->OpenLessonPopup();
    StepSeconds(1);
    Draw("/tmp/lesson_popup.png");
    EXPECT_THAT(Interface::ShownTexts(), testing::Contains("HOW TO PLAY"));
    popups->CloseLessonPopup();
    Step();
    EXPECT_THAT(Interface::ShownTexts(), testing::Not(testing::Contains("HOW TO PLAY")));

    popups->LoadPopup(PopupType::PopupClaim);
    StepSeconds(1.5);
    Draw("/tmp/claim_popup.png");
    EXPECT_THAT(Interface::ShownTexts(), testing::IsSupersetOf({"REWARD!", "CLAIM", "NO THANKS"}));
}

TEST_F(UpgradeMenuTest, AnAdvertisementBuysALevelForNothingAndACardSetUpAgainBuysOnce) {
    metagame::UpgradePopupMenuBase* menu = popups->OpenUpgradePopupTabs("Shop");
    UpgradeCard& speed = CardOf(menu->SpawnedUpgradeCardsList, "Speed");
    ASSERT_TRUE(speed.rewardedButton->Object().IsActiveSelf());
    speed.rewardedButton->button->OnClick.Raise();
    EXPECT_EQ(speed.MyUpgradeBase->CurrentUpgradeLevel(), 1);
    EXPECT_EQ(scene.score->GameScore(), 100) << "without an ads manager the reward comes at once, and free";

    // Setting the card up again must replace its subscriptions and not add to them. One press buys
    // level 2 for 15 and leaves 85; a second handler would go on to level 3 for 20 more and leave
    // 65.
    speed.SetUpgradeCard(*speed.MyUpgradeBase);
    speed.SetUpgradeCard(*speed.MyUpgradeBase);
    Press(speed.priceButton);
    EXPECT_EQ(speed.MyUpgradeBase->CurrentUpgradeLevel(), 2);
    EXPECT_EQ(scene.score->GameScore(), 85);

    int renamed = 0;
    // The label is cleared first, so "Turbo" can have come only from the change event.
    speed.upgradeNameTextField->text = "";
    speed.MyUpgradeBase->OnUpgradeTextChanged.Subscribe(this, [&](const std::string&) { ++renamed; });
    speed.MyUpgradeBase->ChangeUpgradeText("Turbo");
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(speed.upgradeNameTextField->text, "Turbo");

    // A card that shows another upgrade no longer hears the first one.
    speed.SetUpgradeCard(*upgrades->GetUpgradeClone("Hose"));
    // The first upgrade is renamed while the card shows Hose. A subscription left over from before
    // would write "Rocket" on the label.
    upgrades->GetUpgradeClone("Speed")->ChangeUpgradeText("Rocket");
    EXPECT_EQ(speed.upgradeNameTextField->text, "Hose");
}

TEST_F(UpgradeMenuTest, ACooldownCountsItsTargetDownAndShrinksAway) {
    // Deriving from Owner lets the target hand itself out as the lifetime of the cooldown.
    struct Target : Owner, metagame::ICooldownTarget {
        std::string GetName() const override { return "Speed"; }
        std::string GetSprite() const override { return "level_up.svg"; }
        int GetDuration() const override { return 3; }
        Lifetime CooldownLifetime() const override { return this; }
    } target;
    auto chronometer = std::make_shared<metagame::Chronometer>(3.0f, metagame::Chronometer::DefaultTickRate);
    popups->OpenCooldownPopup(target, chronometer);
    metagame::Chronometer::Run(popups, chronometer);
    auto* cooldown = popups->Object().GetInChildren<metagame::CooldownPopupBase>();
    ASSERT_NE(cooldown, nullptr);
    EXPECT_EQ(cooldown->counterTextField->text, "0:03");
    StepSeconds(1.25);
    Draw("/tmp/cooldown_popup.png");
    // A second that has begun still counts whole. After 1.25 of 3 seconds 1.75 are left and it
    // reads 0:02; after 2.85 seconds 0.15 are left and it reads 0:01.
    EXPECT_EQ(cooldown->counterTextField->text, "0:02");
    EXPECT_EQ(cooldown->cooldownName->text, "Speed");
    // Tells when the popup is gone; the raw cooldown pointer may be read only while this reference
    // holds.
    const Ref<metagame::CooldownPopupBase> alive = cooldown;
    StepSeconds(1.6);
    ASSERT_TRUE(alive);
    EXPECT_EQ(cooldown->counterTextField->text, "0:01");
    StepSeconds(1);
    EXPECT_FALSE(alive) << "it closes once the time is up";
}

}  // namespace
}  // namespace test

/*
 * Assembles the upgrade card and the upgrade, reminder, lesson, claim and cooldown popups from kit
 * widgets. A template here is a lambda that takes a root object, adds the popup or card component
 * to it, builds the widgets below and stores references to them in the component's fields. Window
 * does the setup shared by all the popups but the cooldown, which prepares its own root. The menu
 * and the reminder receive the card template and the roots of empty lists, so no card is built
 * together with its window. UpgradePopupTemplates finally pairs the templates with their popup
 * types.
 */
#include "content/kits/upgrade_popups.h"

#include "content/sounds/effect_sounds.h"
#include "content/sounds/game_sounds.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "metagame/popups/cooldown_popup.h"
#include "metagame/popups/popup_claim_base.h"
#include "metagame/popups/upgrade_menu.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Kit;
using engine::KitStyle;
using engine::KitTone;
using engine::RectNode;
using engine::Vec2;
using metagame::PopupType;

// A window 940 wide with list margins of 30 on both sides leaves 880, so a card of 820 keeps 30
// free at its left and right.
constexpr Vec2 CardSize{820, 230};
constexpr float CardGap = 24;
constexpr float OpeningSeconds = 0.35f;

// Takes the first text below the button and dereferences it unchecked, so the button must already
// have one, even where its caption is an empty string as on the video button.
engine::Text& CaptionOf(engine::Button& button) {
    return *button.Object().GetInChildren<engine::Text>();
}

// Puts the wrapper on the button's own object and links it to the button and its caption. It
// returns the concrete type, so the caller can go on to fill fields that belong to one kind of
// wrapper.
template <class Wrapper>
Wrapper& Wrap(engine::Button& button) {
    auto& wrapper = button.Object().Add<Wrapper>();
    wrapper.button = button;
    wrapper.buttonText = CaptionOf(button);
    return wrapper;
}

/// The shaded screen and the springing window that every popup here shares.
GameObject& Window(metagame::PopupBase& popup, GameObject& root, Vec2 size, std::string title) {
    // The root gets its RectNode here, so callers add their popup component first and leave the
    // node to this function.
    root.Add<RectNode>().Stretch();
    root.Add<ButtonSounds>().openingSound = ui_sound::Popup;
    // The shade's fade and the window's growth take the same time, so they end together.
    popup.openingDuration = OpeningSeconds;
    popup.fillBackgroundImageAlphaDuration = OpeningSeconds;
    popup.backgroundImage = Kit::Shade(root).Get<engine::UiImage>();
    GameObject& panel = Kit::Panel(root, "window", {0.5f, 0.5f}, size);
    // The popup gets the parent of the returned panel, so scaling it carries the title, the close
    // button and all later content along.
    popup.midGroundImage = panel.Parent();
    Kit::Title(panel, std::move(title));
    popup.hasCloseButton = true;
    popup.closeButton = Kit::IconButton(panel, "close", "close.svg", {1, 1}, 120, {-10, -10}, KitTone::Danger);
    // One curve serves the three axes, which keeps the proportions: the scale starts at 0.6, is
    // 0.8 halfway and ends at 1.
    popup.scaleCurveX = popup.scaleCurveY = popup.scaleCurveZ = engine::Curve::Linear(0, 0.6f, 1, 1);
    return panel;
}

/// A list that lines the cards up from its top.
GameObject& CardList(GameObject& parent, std::string name) {
    // Returns the scrolled content and not the list around it, since cards attached outside the
    // content would not move with the scrolling.
    engine::ScrollView& list = Kit::ScrollList(Kit::Filling(parent, std::move(name)), "list", true, CardGap, CardGap);
    return list.content->Object();
}

// Wraps the first text found in the panel in a list of one. Callers ask for it straight after
// Window, before they add texts of their own that could be found instead. Inactive objects count
// too, so a hidden title is still found.
std::vector<engine::Ref<engine::Text>> TitleOf(GameObject& panel) {
    return {panel.GetInChildren<engine::Text>(engine::Include::Inactive)};
}

}  // namespace

// The style is read inside the lambda, so a card takes the style that is current when it is built,
// not when the template was made.
engine::Template<metagame::UpgradeCard> UpgradeCardTemplate() {
    return [](GameObject& root) -> metagame::UpgradeCard& {
        const KitStyle& style = KitStyle::Current();
        root.Add<RectNode>().Anchor({0.5f, 1}, CardSize);
        auto& card = root.Add<metagame::UpgradeCard>();
        GameObject& well = Kit::Shape(root, "well", style.well, 40);
        well.Get<RectNode>()->Stretch();
        card.highlightImage =
            Kit::Shape(root, "highlight", engine::Color::Hex(0xFFC21A, 0.25f), 40).Get<engine::UiImage>();
        card.highlightImage->Object().Get<RectNode>()->Stretch();
        // The highlight covers the whole card, so it must not take pointer hits, or it would catch
        // those meant for what lies beneath it.
        card.highlightImage->raycastTarget = false;

        GameObject& badge = Kit::Shape(root, "badge", style.secondary, 80);
        // The badge covers 24 to 184 from the left edge, which is why the name, the slider and the
        // duration start at 205.
        badge.Get<RectNode>()->Anchor({0, 0.5f}, {160, 160}, {24, 0});
        card.upgradeImage = Kit::Icon(badge, "level_up.svg", {0.5f, 0.5f}, {104, 104});
        GameObject& level = Kit::Shape(root, "level", style.primary, 28);
        level.Get<RectNode>()->Anchor({0, 0}, {96, 56}, {120, 22});
        level.Get<engine::UiImage>()->outlineWidth = 5;
        level.Get<engine::UiImage>()->outlineColor = engine::White;
        card.upgradeLevelTextField = Kit::Label(level, "0", 38, engine::White, 4);
        // The check mark lies over the level badge: its centre is at 134 + 35 = 169 across, the
        // badge's at 120 + 48 = 168. Showing it therefore covers the level number.
        card.finishProgressImage = Kit::Icon(root, "check.svg", {0, 0}, {70, 70}, {134, 16}, style.primary);

        GameObject& name = Kit::Area(root, "name", {0, 1}, {250, 80}, {205, -34});
        card.upgradeNameTextField = Kit::Label(name, "", 50, style.ink);
        card.upgradeNameTextField->horizontal = engine::HorizontalAlign::Left;
        // Without wrapping, a long name stays on its one line and does not run down into the
        // slider.
        card.upgradeNameTextField->wrap = false;
        GameObject& slider = Kit::Shape(root, "slider", style.plain, 18);
        slider.Get<RectNode>()->Anchor({0, 0}, {230, 36}, {205, 56});
        card.sliderRootImage = slider.Get<engine::UiImage>();
        GameObject& fill = Kit::Shape(slider, "fill", style.gold, 18);
        fill.Get<RectNode>()->Stretch();
        card.fillImage = fill.Get<engine::UiImage>();
        // Progress is shown through fillAmount while the rectangle keeps its stretched size; 0 is
        // an empty bar.
        card.fillImage->type = engine::ImageType::Filled;
        card.fillImage->fillAmount = 0;
        // Centred on the slider, so the text reads across the bar: 44 + 30 and 56 + 18 both give a
        // height of 74.
        GameObject& duration = Kit::Area(root, "duration", {0, 0}, {230, 60}, {205, 44});
        card.durationTextField = Kit::Label(duration, "", 44, style.ink);

        // Two button places for five buttons. Price, free and timer share the right one, video and
        // unlock the one beside it, so at most one button of each group can show without covering
        // another. The right place ends 20 + 210 = 230 from the edge and the other starts at 246,
        // a gap of 16.
        constexpr Vec2 PriceSize{210, 130};
        constexpr Vec2 VideoSize{120, 130};
        constexpr Vec2 PricePlace{-20, 0};
        constexpr Vec2 VideoPlace{-246, 0};
        engine::Button& price = Kit::ChunkyButton(root, "price", "0", {1, 0.5f}, PriceSize, PricePlace, KitTone::Gold);
        card.priceButton = Wrap<metagame::PricePopupButton>(price);
        // The coin takes 16 to 76 from the left, so the caption is inset by 70 there and by just
        // 10 on the right.
        CaptionOf(price).Object().Get<RectNode>()->Stretch(70, 0, 10, 0);
        Kit::Icon(*CaptionOf(price).Object().Parent(), "coin.svg", {0, 0.5f}, {60, 60}, {16, 4});
        engine::Button& direct = Kit::ChunkyButton(root, "free", "FREE", {1, 0.5f}, PriceSize, PricePlace);
        card.directButton = Wrap<metagame::DirectPopupButton>(direct);
        engine::Button& video =
            Kit::ChunkyButton(root, "video", "", {1, 0.5f}, VideoSize, VideoPlace, KitTone::Secondary);
        // The icon goes under the caption's parent, in the middle, where the empty caption leaves
        // room for it.
        Kit::Icon(*CaptionOf(video).Object().Parent(), "video.svg", {0.5f, 0.5f}, {76, 76});
        card.rewardedButton = Wrap<metagame::RewardedButtonBase>(video);
        engine::Button& unlock =
            Kit::ChunkyButton(root, "unlock", "0/0", {1, 0.5f}, VideoSize, VideoPlace, KitTone::Secondary);
        card.unlockRewardButton = Wrap<metagame::UnlockRewardButton>(unlock);
        // The counter and the wrapper's buttonText are the same text object, so a write through
        // either replaces what the other shows. The timer button below is set up in the same way.
        card.unlockRewardButton->counterTextField = CaptionOf(unlock);
        engine::Button& timer =
            Kit::ChunkyButton(root, "timer", "0:00", {1, 0.5f}, PriceSize, PricePlace, KitTone::Plain);
        card.timerButton = Wrap<metagame::DefaultTimerButton>(timer);
        card.timerButton->timerCounterTextField = CaptionOf(timer);
        return card;
    };
}

// Builds both forms of the menu from one window. The popupType set inside has to agree with the
// key that UpgradePopupTemplates gives the same form.
engine::Template<metagame::PopupBase> UpgradeMenuTemplate(bool useTabs) {
    return [useTabs](GameObject& root) -> metagame::PopupBase& {
        auto& menu = root.Add<metagame::UpgradePopupMenuBase>();
        menu.popupType = useTabs ? PopupType::PopupUpgrade : PopupType::PopupUpgradeSingle;
        menu.useTabs = useTabs;
        menu.cardTemplate = UpgradeCardTemplate();
        GameObject& panel = Window(menu, root, {940, 1500}, "UPGRADES");
        menu.titleTextFieldList = TitleOf(panel);
        GameObject& body = Kit::Filling(panel, "body");
        // The tab row begins 200 below the top and is 130 high, so it ends at 330; a top margin of
        // 360 leaves 30 below it. Without tabs, the title's 200 is enough.
        body.Get<RectNode>()->Stretch(30, 40, 30, useTabs ? 360 : 200);
        if (!useTabs) {
            // The single page leaves upgradeTypeList at its default and the menu gets no tab
            // group, so neither may be relied on when useTabs is false.
            auto& page = Kit::Filling(body, "page").Add<metagame::UpgradeTabPage>();
            page.upgradeCardSpawnRoot = CardList(page.Object(), "cards");
            menu.upgradePagesList = {page};
            return menu;
        }
        // Ties a tab's caption to its type and to the upgrade kinds listed on its page. The
        // caption also names the button and page objects.
        struct Tab {
            const char* caption;
            metagame::TabType type;
            std::vector<metagame::UpgradeType> kinds;
        };
        const Tab tabs[] = {
            {"PLAYER", metagame::TabType::Player, {metagame::UpgradeType::Player, metagame::UpgradeType::Vehicle}},
            {"WATER", metagame::TabType::Water, {metagame::UpgradeType::Water}},
            {"DEPT", metagame::TabType::Dept, {metagame::UpgradeType::Department, metagame::UpgradeType::Volunteer}},
        };
        GameObject& tabRow = Kit::Area(panel, "tabs", {0.5f, 1}, {880, 130}, {0, -200});
        auto& group = tabRow.Add<metagame::TabGroupBase>();
        menu.tabGroup = group;
        // Centres at -290, 0 and 290 with buttons 280 wide leave gaps of 10. The row spans -430 to
        // 430 and so fits into its 880.
        float x = -290;
        for (const Tab& tab : tabs) {
            engine::Button& button = Kit::ChunkyButton(tabRow, tab.caption, tab.caption, {0.5f, 0.5f}, {280, 120},
                                                       {x, 0}, KitTone::Secondary);
            auto& tabButton = button.Object().Add<metagame::UpgradeTabButton>();
            tabButton.currentTabType = tab.type;
            // The pages all fill the same body and lie on top of one another, so they are meant to
            // be seen one at a time.
            auto& page = Kit::Filling(body, std::string(tab.caption) + " page").Add<metagame::UpgradeTabPage>();
            page.upgradeTypeList = tab.kinds;
            page.upgradeCardSpawnRoot = CardList(page.Object(), "cards");
            tabButton.tabPage = page;
            // Button and page are appended in the same pass, so an index means the same tab in
            // both lists.
            group.tabButtonList.emplace_back(tabButton);
            menu.upgradePagesList.emplace_back(page);
            x += 290;
        }
        return menu;
    };
}

engine::Template<metagame::PopupBase> UpgradeReminderTemplate() {
    return [](GameObject& root) -> metagame::PopupBase& {
        auto& reminder = root.Add<metagame::UpgradeReminderPopup>();
        reminder.popupType = PopupType::ReminderMenu;
        reminder.cardTemplate = UpgradeCardTemplate();
        GameObject& panel = Window(reminder, root, {940, 900}, "POWER UP!");
        reminder.titleTextFieldList = TitleOf(panel);
        GameObject& body = Kit::Filling(panel, "body");
        // The body is 900 - 40 - 200 = 660 high. Two cards with their gap need 484, three need
        // 738, so a third card already makes the list scroll.
        body.Get<RectNode>()->Stretch(30, 40, 30, 200);
        reminder.spawnRoot = CardList(body, "cards");
        return reminder;
    };
}

engine::Template<metagame::PopupBase> LessonTemplate() {
    return [](GameObject& root) -> metagame::PopupBase& {
        const KitStyle& style = KitStyle::Current();
        // The plain base class is enough, as the content is fixed and no fields beyond the shared
        // ones are filled.
        auto& lesson = root.Add<metagame::PopupBase>();
        lesson.popupType = PopupType::LessonMenu;
        lesson.isPersistent = true;
        GameObject& panel = Window(lesson, root, {900, 1100}, "HOW TO PLAY");
        struct Step {
            const char* icon;
            const char* line;
        };
        const Step steps[] = {{"hand.svg", "Drag sideways to steer"},
                              {"level_up.svg", "Eat balls with a smaller number"},
                              {"shield.svg", "Dodge red balls and walls"}};
        // Distance of a row's top edge from the panel's top, downwards negative: -240, -440, -640.
        // Rows are 170 high, so 30 stays between them and the last ends at 810, above the button
        // that starts at 880. A fourth row would run into that button.
        float top = -240;
        for (const Step& step : steps) {
            GameObject& row = Kit::Shape(panel, step.line, style.well, 40);
            row.Get<RectNode>()->Anchor({0.5f, 1}, {800, 170}, {0, top});
            Kit::Icon(row, step.icon, {0, 0.5f}, {110, 110}, {30, 0}, style.ink);
            GameObject& text = Kit::Filling(row, "text");
            // The icon ends at 30 + 110 = 140, so the text starts 30 after it.
            text.Get<RectNode>()->Stretch(170, 0, 20, 0);
            Kit::Label(text, step.line, style.bodySize, style.ink).horizontal = engine::HorizontalAlign::Left;
            top -= 200;
        }
        lesson.closeButton->Object().SetActive(true);
        Kit::ChunkyButton(panel, "got it", "GOT IT", {0.5f, 0}, {460, 150}, {0, 70});
        return lesson;
    };
}

engine::Template<metagame::PopupBase> ClaimTemplate() {
    return [](GameObject& root) -> metagame::PopupBase& {
        const KitStyle& style = KitStyle::Current();
        auto& claim = root.Add<metagame::PopupClaimBase>();
        claim.popupType = PopupType::PopupClaim;
        GameObject& panel = Window(claim, root, {900, 1000}, "REWARD!");
        // Undoes the close button that Window has made, so the popup is left through its own
        // buttons. The object is switched off before the reference is cleared, because the
        // reference is the way to reach it.
        claim.hasCloseButton = false;
        claim.closeButton->Object().SetActive(false);
        claim.closeButton = {};
        Kit::Icon(panel, "gift.svg", {0.5f, 0.5f}, {300, 300}, {0, 80}, style.gold);
        claim.normalClaimButton = Kit::ChunkyButton(panel, "claim", "CLAIM", {0.5f, 0}, {480, 150}, {0, 170});
        // Lies exactly over the normal claim button, so one of the two has to be hidden at a time.
        // The skip button below reaches up to 40 + 110 = 150, which leaves 20 under them.
        claim.rewardedClaimButton =
            Kit::ChunkyButton(panel, "claim x3", "CLAIM x3", {0.5f, 0}, {480, 150}, {0, 170}, KitTone::Secondary);
        claim.skipButton =
            Kit::ChunkyButton(panel, "skip", "NO THANKS", {0.5f, 0}, {360, 110}, {0, 40}, KitTone::Plain);
        return claim;
    };
}

engine::Template<metagame::PopupBase> CooldownTemplate() {
    return [](GameObject& root) -> metagame::PopupBase& {
        const KitStyle& style = KitStyle::Current();
        // Window is not used, because it would add a shade, a title and a close button. The root,
        // the sounds and the opening curve are therefore set here.
        root.Add<RectNode>().Stretch();
        root.Add<ButtonSounds>();
        auto& cooldown = root.Add<metagame::CooldownPopupBase>();
        cooldown.popupType = PopupType::CooldownPopup;
        cooldown.openingDuration = OpeningSeconds;
        cooldown.scaleCurveX = cooldown.scaleCurveY = cooldown.scaleCurveZ = engine::Curve::Linear(0, 0.6f, 1, 1);
        GameObject& panel = Kit::Panel(root, "cooldown", {0.5f, 1}, {700, 200}, {0, -300});
        cooldown.midGroundImage = panel.Parent();
        GameObject& badge = Kit::Shape(panel, "badge", style.secondary, 70);
        badge.Get<RectNode>()->Anchor({0, 0.5f}, {140, 140}, {30, 0});
        cooldown.cooldownImage = Kit::Icon(badge, "level_up.svg", {0.5f, 0.5f}, {92, 92});
        // The name ends at 200 + 300 = 500, exactly where the counter begins: 700 - 30 - 170 =
        // 500. Widening one means narrowing the other.
        GameObject& name = Kit::Area(panel, "name", {0, 0.5f}, {300, 90}, {200, 0});
        cooldown.cooldownName = Kit::Label(name, "", 54, style.ink);
        cooldown.cooldownName->horizontal = engine::HorizontalAlign::Left;
        GameObject& counter = Kit::Shape(panel, "counter", style.well, 40);
        counter.Get<RectNode>()->Anchor({1, 0.5f}, {170, 100}, {-30, 0});
        cooldown.counterTextField = Kit::Label(counter, "0:00", 56, style.ink);
        return cooldown;
    };
}

// The key must equal the popupType that the template sets on its popup, so a new popup needs the
// same value in both places.
std::vector<metagame::PopupTemplate> UpgradePopupTemplates() {
    return {{PopupType::PopupUpgrade, UpgradeMenuTemplate(true)},
            {PopupType::PopupUpgradeSingle, UpgradeMenuTemplate(false)},
            {PopupType::ReminderMenu, UpgradeReminderTemplate()},
            {PopupType::LessonMenu, LessonTemplate()},
            {PopupType::CooldownPopup, CooldownTemplate()},
            {PopupType::PopupClaim, ClaimTemplate()}};
}

}  // namespace content

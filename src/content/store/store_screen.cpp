/*
 * Builds the store in code and hands references to its pieces to the store manager. The models are
 * registered first, then come the managers, the open button, the screen with its two tabs and
 * action buttons, and the podium in the scene. The item buttons are not made here: each tab
 * receives a template and a grid to fill. The new-item progress and the check for a finished
 * reward schedule are wired into the game's UI last.
 */
#include "content/store/store_screen.h"

#include "content/store/cosmetic_models.h"
#include "content/store/store_podium.h"
#include "engine/ui/kit.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "metagame/rewards/level_end_ui_reciver.h"
#include "metagame/store/store_start_up.h"

#include <algorithm>

namespace content {
namespace {

using engine::GameObject;
using engine::Kit;
using engine::KitStyle;
using engine::KitTone;
using engine::RectNode;
using engine::Vec2;
using metagame::StoreUIManager;

constexpr float Margin = 40;  ///< Canvas units between the screen's edge and what sits along it.
constexpr Vec2 PanelSize{1000, 820};
// Four items and three gaps take 4 * 210 + 3 * 16 = 888 units, which fits the 940 of a tab's area
// (the panel's width less 60).
constexpr Vec2 ItemSize{210, 210};
constexpr float ItemSpacing = 16;
constexpr Vec2 ActionSize{440, 150};
// Two tabs and their gap take 2 * 440 + 20 = 900 units of the tab bar's 940.
constexpr Vec2 TabSize{440, 120};
constexpr float TabSpacing = 20;

// The label starts empty; its text is set later through the returned reference.
engine::Text& TextIn(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset, float fontSize,
                     engine::Color color, float outline = 0, bool isPlain = false) {
    return Kit::Label(Kit::Area(parent, std::move(name), anchor, size, offset), "", fontSize, color, outline, isPlain);
}

/// One item: a rounded face with the icon, the name under it, a lock in the corner and the reward level.
template <class Button>
engine::Template<Button> ItemButton() {
    // The style is looked up when a button is built and not when the template is made, and nothing
    // is captured, so the template can outlive the tab's construction.
    return [](GameObject& root) -> Button& {
        const KitStyle& style = KitStyle::Current();
        root.Add<RectNode>().Anchor({0, 1}, ItemSize);
        auto& face = root.Add<engine::UiImage>();
        face.cornerRadius = 36;
        face.outlineWidth = 6;
        face.outlineColor = style.ink;
        // The engine's button takes the presses, while the template parameter Button, which hides
        // that name here, is the store's own item component on the same object.
        auto& button = root.Add<engine::Button>();
        auto& item = root.Add<Button>();
        item.itemButton = button;
        item.backgroundImage = face;
        item.itemImageSprite = Kit::Icon(root, "star.svg", {0.5f, 1}, {130, 130}, {0, -14});
        item.cosmeticNameText = TextIn(root, "name", {0.5f, 0}, {ItemSize.x - 36, 56}, {0, 10}, 32, style.ink);
        // Names vary in length and have only 210 - 36 = 174 units.
        item.cosmeticNameText->shrinkToFit = true;
        GameObject& lock = Kit::Area(root, "lock", {1, 1}, {70, 70}, {-6, -6});
        Kit::Icon(lock, "lock.svg", {0.5f, 0.5f}, {64, 64}, {0, 0}, style.ink);
        item.lockImage = lock;
        GameObject& level = Kit::Shape(root, "level", style.secondary, 24);
        level.Get<RectNode>()->Anchor({0, 1}, {100, 48}, {8, -8});
        // The badge lies over the button's corner and must not take the presses meant for it.
        level.Get<engine::UiImage>()->raycastTarget = false;
        item.unlockLevelText = Kit::Label(level, "", 32, engine::White, 3);
        item.unlockLevelBadge = level;
        return item;
    };
}

/// One tab of the kind's items, with its button in the tab bar, named and captioned as the kind says.
template <class Tab>
Tab& BuildTab(GameObject& body, GameObject& tabBar) {
    using Kind = metagame::CosmeticKind<typename Tab::Data>;
    const std::string name(Kind::tab);
    // The holders of both tabs cover the same area of the panel, so just one of them can be on
    // view at a time.
    GameObject& holder = Kit::Area(body, name, {0.5f, 0.5f}, {PanelSize.x - 60, 372}, {0, -20});
    auto& tab = holder.Add<Tab>();
    tab.tabCosmeticType = Kind::type;
    engine::Button& tabButton = Kit::ChunkyButton(tabBar, "store_tab_" + name, std::string(Kind::caption), {0.5f, 0.5f},
                                                  TabSize, {0, 0}, KitTone::Secondary);
    tab.tabButton = tabButton;
    tab.buttonImage = tabButton.face->Object().Get<engine::UiImage>();
    // The tab recolours only its face, so its lip is a shade that darkens either face's colour.
    tabButton.Object().Find("lip")->Get<engine::UiImage>()->color = engine::Color::Hex(0x3B2A5A, 0.45f);
    tab.tabButtonActiveSprite = KitStyle::Current().secondary;
    tab.tabButtonDeActiveSprite = KitStyle::Current().plain;
    engine::ScrollView& scroll = Kit::ScrollList(holder, "list", true, 0, 10);
    tab.scrollRect = scroll;
    GameObject& grid = scroll.content->Object().AddChild("grid");
    grid.Add<RectNode>();
    auto& layout = grid.Add<engine::GridLayout>();
    layout.cellSize = ItemSize;
    layout.spacing = {ItemSpacing, ItemSpacing};
    layout.columns = 4;
    // The grid is still empty here, so its size has to follow the items it gets later for the list
    // to scroll over them all.
    layout.fitContent = true;
    tab.itemButtonParent = grid;
    tab.storeItemButton = ItemButton<typename Tab::ItemButton>();
    return tab;
}

void BuildActions(GameObject& panel, StoreUIManager& store) {
    const KitStyle& style = KitStyle::Current();
    // All five buttons share this place and size: they are alternatives for the state of the
    // chosen item, and showing two at once would stack them.
    const Vec2 at{0, 40};
    store.buyButton = Kit::ChunkyButton(panel, "store_buy", "BUY", {0.5f, 0}, ActionSize, at, KitTone::Gold);
    store.rewardedButton =
        Kit::IconCaptionButton(panel, "store_rewarded", "video.svg", "WATCH", {0.5f, 0}, ActionSize, at);
    store.selectButton =
        Kit::ChunkyButton(panel, "store_select", "WEAR", {0.5f, 0}, ActionSize, at, KitTone::Secondary);
    store.selectedButton =
        Kit::ChunkyButton(panel, "store_selected", "WORN", {0.5f, 0}, ActionSize, at, KitTone::Plain);
    store.freeButton = Kit::ChunkyButton(panel, "store_free", "FREE", {0.5f, 0}, ActionSize, at);
    store.costText = TextIn(panel, "cost", {1, 1}, {240, 90}, {-30, -152}, 64, style.gold, 6);
    // The text is 700 units wide and sits 110 left of the centre, which leaves the right end of
    // the row to the cost.
    store.descriptionText =
        TextIn(panel, "description", {0.5f, 1}, {PanelSize.x - 300, 80}, {-110, -158}, 40, style.ink, 0, true);
}

void BuildProgress(framework::UIManager& ui) {
    // The progress display is optional: without its root nothing is built, and the rest of the
    // store still works.
    if (!ui.progressRoot) return;
    const KitStyle& style = KitStyle::Current();
    GameObject& root = *ui.progressRoot;
    auto& receiver = root.Add<metagame::LevelEndUIReciver>();
    Kit::Title(root, "NEW ITEM").color = style.gold;
    GameObject& icon = Kit::Area(root, "reward", {0.5f, 0.5f}, {230, 230}, {-130, -50});
    receiver.siluetImage = Kit::Icon(icon, "star.svg", {0.5f, 0.5f}, {230, 230});
    // This icon lies exactly over the silhouette, in the same box and added after it, so the
    // filled part hides the silhouette and the unfilled part lets it show.
    engine::UiImage& filled = Kit::Icon(icon, "star.svg", {0.5f, 0.5f}, {230, 230});
    filled.type = engine::ImageType::Filled;
    filled.fillMethod = engine::FillMethod::Vertical;
    receiver.cosmeticImage = filled;
    receiver.percentText = TextIn(root, "percent", {0.5f, 0.5f}, {300, 150}, {150, -50}, 110, style.gold, 8);
}

// The object must have a parent. The index counts among that parent's children, so it suits only a
// sibling: with the settings window at 3, a screen moved to 3 from behind it pushes the window to
// 4 and is drawn under it.
std::size_t SiblingIndexOf(const GameObject& object) {
    const auto siblings = object.Parent()->Children();
    return static_cast<std::size_t>(std::ranges::find(siblings, &object) - siblings.begin());
}

}  // namespace

void BuildStore(GameObject& sceneRoot, GameObject& canvas, framework::UIManager& ui) {
    // Items are created from blueprints by name, so the names have to be registered before
    // anything in the store asks for one.
    RegisterCosmeticModels();
    const KitStyle& style = KitStyle::Current();
    GameObject& storeObject = sceneRoot.AddChild("Store");
    auto& store = storeObject.Add<StoreUIManager>();
    auto& startUp = storeObject.Add<metagame::StoreStartUp>();
    startUp.cosmeticManager = sceneRoot.AddChild("Cosmetics").Add<metagame::CosmeticManager>();
    startUp.storeManager = store;

    // Without an in-game screen the open button goes straight onto the canvas.
    GameObject& inGame = ui.InGameUI ? *ui.InGameUI : canvas;
    store.openButton =
        Kit::IconButton(inGame, "store_open", "store.svg", {0, 1}, 130, {Margin, -Margin - 190}, KitTone::Gold);

    // Among the run's screens, which keep clear of the banner.
    GameObject* safeArea = canvas.Find("SafeArea");
    GameObject& screen = (safeArea ? *safeArea : canvas).AddChild("Store");
    screen.Add<RectNode>().Stretch();
    // Under the settings window and the fader, which the game's screens put last.
    if (ui.settings) screen.SetSiblingIndex(SiblingIndexOf(*ui.settings));
    store.storeObjectList.emplace_back(screen);
    GameObject& top = Kit::Area(screen, "top", {0.5f, 1}, {1000, 170}, {0, -Margin});
    store.titleText = Kit::Label(top, "", 90, engine::White, 9);
    store.closeButton =
        Kit::IconButton(screen, "store_close", "close.svg", {1, 1}, 130, {-Margin, -Margin - 20}, KitTone::Danger);
    GameObject& panel = Kit::Panel(screen, "panel", {0.5f, 0}, PanelSize, {0, Margin});
    GameObject& tabBar = Kit::Area(panel, "tabs", {0.5f, 1}, {PanelSize.x - 60, 130}, {0, -20});
    // Both tab buttons are created at the same centred position; the row layout is what sets them
    // side by side.
    tabBar.Add<engine::RowLayout>().spacing = TabSpacing;
    auto& costumes = BuildTab<metagame::StoreTabCostume>(panel, tabBar);
    costumes.isFirstTab = true;
    auto& accessories = BuildTab<metagame::StoreTabAccessory>(panel, tabBar);
    store.storeTabCostumeList.emplace_back(costumes);
    store.storeTabAccessoryList.emplace_back(accessories);
    BuildActions(panel, store);
    (void)style;

    StorePodium podium = BuildStorePodium(sceneRoot);
    // The podium is in the scene and not on the canvas, so it joins the screen in this list for
    // the manager to handle both as parts of the store. Its builder leaves the root inactive.
    store.storeObjectList.emplace_back(*podium.root);
    store.podiumCameraTransform = *podium.cameraPose;
    store.podiumTarget = *podium.cameraTarget;
    // The tabs get no show room of their own; the podium's controller already has the place where
    // the item is shown.
    costumes.showRoomParent = {};
    accessories.showRoomParent = {};

    BuildProgress(ui);
    startUp.dragHint = ui.tutorialObj;
    engine::Ref<metagame::CosmeticManager> cosmetics = startUp.cosmeticManager;
    // The lambda keeps its own reference to the manager, since it runs after this function has
    // returned. If the manager is gone, the schedule counts as over.
    ui.isRewardScheduleOver = [cosmetics] { return !cosmetics || cosmetics->CheckOverMaxLevel(); };
}

}  // namespace content

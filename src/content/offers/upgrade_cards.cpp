/*
 * Builds the upgrade cards and the panel that shows two of them before a run. `BuildUpgradeCard`
 * looks up a type's name, icon and colour, makes a button from them, attaches the type's value and
 * price curves and fills the fields that the upgrade logic writes to later. The level-end popup
 * uses the same function for its shield and power cards, so a change to a card's layout shows in
 * both places.
 */
#include "content/offers/upgrade_cards.h"

#include "content/offers/upgrade_economy.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Kit;
using engine::KitStyle;
using engine::KitTone;
using engine::RectNode;
using engine::Vec2;
using metagame::StartTypes;

constexpr Vec2 CardSize{280, 330};
/// Canvas units between the start upgrades and the sides of the area that the banner leaves; they stand beside the
/// ball, above the hint to swipe.
constexpr float PanelMargin = 36;
constexpr float PanelBottom = 360;
constexpr engine::Color PriceWell = engine::Color::Hex(0x1B1740, 0.35f);

struct CardLook {
    const char* name;
    const char* caption;
    const char* icon;
    KitTone tone;
};

// The switch has no default, so compilers can warn when a new type lacks a case. Until it gets
// one, it falls through to the plain star look below.
CardLook LookOf(StartTypes type) {
    switch (type) {
    case StartTypes::Level: return {"upgrade_level", "START", "level_up.svg", KitTone::Secondary};
    case StartTypes::Income: return {"upgrade_income", "INCOME", "income.svg", KitTone::Gold};
    case StartTypes::Shield: return {"upgrade_shield", "SHIELD", "shield.svg", KitTone::Secondary};
    case StartTypes::Power: return {"upgrade_power", "POWER", "power.svg", KitTone::Primary};
    }
    return {"upgrade", "", "star.svg", KitTone::Plain};
}

engine::Text& Line(GameObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 offset,
                   float fontSize) {
    // The outline is a tenth of the font size, so a text of 48 gets 4.8.
    engine::Text& label = Kit::Label(Kit::Area(parent, std::move(name), anchor, size, offset), std::move(text),
                                     fontSize, engine::White, fontSize * 0.1f);
    label.wrap = false;
    label.shrinkToFit = true;
    return label;
}

}  // namespace

metagame::StartUpgradeButton& BuildUpgradeCard(GameObject& parent, StartTypes type, Vec2 anchor, Vec2 offset) {
    const CardLook look = LookOf(type);
    engine::Button& button = Kit::ChunkyButton(parent, look.name, "", anchor, CardSize, offset, look.tone);
    GameObject& face = button.face->Object();
    auto& card = button.Object().Add<metagame::StartUpgradeButton>();
    card.startTypes = type;
    card.targetButton = button;
    UpgradeCurves curves = CurvesOf(type);
    // The curves are moved out of the local copy, so `curves` must not be read after the next
    // line.
    card.valueCurve = std::move(curves.value);
    card.priceCurve = std::move(curves.price);

    // The price comes first among the card's texts, so the card reads as its price.
    GameObject& well = Kit::Shape(face, "well", PriceWell, 34);
    well.Get<RectNode>()->Anchor({0.5f, 0}, {244, 78}, {0, 16});
    well.Get<engine::UiImage>()->raycastTarget = false;
    GameObject& priceFace = Kit::Area(well, "price", {0.5f, 0.5f}, {244, 78}, {0, 0});
    Kit::Icon(priceFace, "coin.svg", {0, 0.5f}, {56, 56}, {12, 0});
    // The button's own caption shows the price, so that nothing else reads first.
    GameObject& caption = *face.Find("caption");
    // Under `priceFace` the price vanishes together with its coin when the card switches to its
    // rewarded face; left on the button it would stay visible over FREE.
    caption.SetParent(&priceFace, engine::Keep::LocalPose);
    caption.Get<RectNode>()->Anchor({1, 0.5f}, {164, 64}, {-12, 0});
    card.upgradePriceTextField = *caption.GetInChildren<engine::Text>();
    card.upgradePriceTextField->fontSize = 48;
    card.upgradePriceTextField->wrap = false;
    card.upgradePriceTextField->shrinkToFit = true;
    GameObject& adFace = Kit::Area(well, "rewarded", {0.5f, 0.5f}, {244, 78}, {0, 0});
    Kit::Icon(adFace, "video.svg", {0, 0.5f}, {56, 56}, {16, 0});
    Line(adFace, "free", "FREE", {1, 0.5f}, {150, 64}, {-16, 0}, 48);
    // Both faces fill the same well, so they must swap: what closes and what opens for a rewarded
    // upgrade are listed apart.
    card.closeOnRewarded = {priceFace};
    card.openOnRewarded = {adFace};

    // The rows run down the face without touching: the name takes 12 to 64, the icon 68 to 160 and
    // the level text starts at 166. Changing one height means moving the rows below it.
    Line(face, "name", look.caption, {0.5f, 1}, {250, 52}, {0, -12}, 44);
    Kit::Icon(face, look.icon, {0.5f, 1}, {92, 92}, {0, -68});
    card.upgradeLevelTextField = Line(face, "level", "", {0.5f, 1}, {250, 44}, {0, -166}, 36);

    // The badge hangs on the button's object and not on its face, and its offset of 44 lifts it
    // over the card's top edge. It starts hidden.
    GameObject& extra = Kit::Shape(button.Object(), "extra", KitStyle::Current().danger, 24);
    extra.Get<RectNode>()->Anchor({0.5f, 1}, {230, 52}, {0, 44});
    extra.Get<engine::UiImage>()->raycastTarget = false;
    card.extraRewardedTextField = Line(extra, "text", "", {0.5f, 0.5f}, {210, 44}, {0, 0}, 36);
    card.extraRoot = extra;
    extra.SetActive(false);
    return card;
}

metagame::StartUpgradeManager& BuildStartUpgradePanel(GameObject& canvas) {
    GameObject& holder = canvas.AddChild("StartUpgrades");
    holder.Add<RectNode>().Stretch();
    auto& panel = holder.Add<metagame::StartUpgradeManager>();
    GameObject& root = holder.AddChild("cards");
    root.Add<RectNode>().Stretch();
    // The cards stand in the two lower corners; the sign of the margin flips on the right so that
    // both keep 36 units from their side.
    panel.startUpgradeButtonList = {BuildUpgradeCard(root, StartTypes::Level, {0, 0}, {PanelMargin, PanelBottom}),
                                    BuildUpgradeCard(root, StartTypes::Income, {1, 0}, {-PanelMargin, PanelBottom})};
    panel.mainRoot = root;
    // Only the cards are switched off. The manager sits on the holder above them, which stays
    // active, so it can still run and show them.
    root.SetActive(false);
    return panel;
}

}  // namespace content

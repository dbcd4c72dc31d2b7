/*
 * Builds the popups for offers: the choice after a level, two centred offers and the small offer
 * before a run. Each builder takes an empty root, adds the popup component, draws the window from
 * `Kit` parts and stores those parts in the component's fields. `OfferPopupTemplates` pairs the
 * builders with their popup types, so nothing is built until a template is called. Where an offer
 * can be paid for in several ways, all its buttons are built on the same spot and all but the
 * rewarded one start hidden.
 */
#include "content/offers/offer_popups.h"

#include "content/offers/upgrade_cards.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "metagame/popups/mini_offer_popup.h"
#include "metagame/popups/offer_popups.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Kit;
using engine::KitStyle;
using engine::KitTone;
using engine::RectNode;
using engine::Vec2;
using metagame::PopupBase;
using metagame::PopupType;

constexpr float OpeningSeconds = 0.35f;
constexpr float ShadeSeconds = 0.25f;
/// The mini offer's top edge below the screen's top: clear of the level, the coins and the settings button.
constexpr float MiniOfferTop = 260;
constexpr Color Glow = Color::Hex(0xFFE9A8);
/// Canvas units that a centred offer's title keeps clear on each side for the corner's cross.
constexpr float TitleClearance = 130;

/// Springs past its size and settles: the popups' opening.
engine::Curve SpringCurve() {
    // The middle key overshoots to 1.08 of full size and the last one returns to exactly 1, so the
    // window does not stay enlarged.
    return engine::Curve{{0, 0, 0, 4}, {0.65f, 1.08f, 0, 0}, {1, 1, 0, 0}};
}

/// The opening, the shade and the window that every offer popup shares; gives the window's face.
GameObject& Frame(GameObject& root, PopupBase& popup, PopupType type, Vec2 size) {
    // The popup component must already exist, as the caller passes it in. This call gives the root
    // its `RectNode`, so callers add none themselves.
    root.Add<RectNode>().Stretch();
    popup.popupType = type;
    popup.openingType = metagame::OpeningType::Scale;
    popup.openingDuration = OpeningSeconds;
    popup.fillBackgroundImageAlphaDuration = ShadeSeconds;
    popup.scaleCurveX = popup.scaleCurveY = popup.scaleCurveZ = SpringCurve();
    // The shade is made before the window, so it comes earlier among the root's children and lies
    // behind it.
    popup.backgroundImage = *Kit::Shade(root).Get<engine::UiImage>();
    GameObject& face = Kit::Panel(root, "window", {0.5f, 0.5f}, size, {0, 30});
    // `Kit::Panel` hands back the inner face, while the popup needs the whole window, which is the
    // face's parent. Callers put their content on the face.
    popup.midGroundImage = *face.Parent();
    return face;
}

engine::Text& Line(GameObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 offset,
                   float fontSize, Color color, float outline, bool isPlain = false) {
    engine::Text& label = Kit::Label(Kit::Area(parent, std::move(name), anchor, size, offset), std::move(text),
                                     fontSize, color, outline, isPlain);
    // Offer names and descriptions are filled in later and vary in length; shrinking keeps a long
    // one inside its box.
    label.shrinkToFit = true;
    return label;
}

/// A chunky button with an icon before its caption; the popup button that drives it is added to it.
template <class Wrapper>
Wrapper& IconCaptionButton(GameObject& parent, std::string name, std::string icon, std::string caption, Vec2 anchor,
                           Vec2 size, Vec2 offset, KitTone tone) {
    // An empty icon name gives a button with a caption alone, as the mini offer's FREE button
    // uses. Only the chosen branch runs, so moving the strings in both is harmless.
    engine::Button& button =
        icon.empty() ? Kit::ChunkyButton(parent, std::move(name), std::move(caption), anchor, size, offset, tone)
                     : Kit::IconCaptionButton(parent, std::move(name), std::move(icon), std::move(caption), anchor,
                                              size, offset, tone);
    // The wrapper sits on the button's own object, so switching that object off hides the button
    // and its popup logic together.
    auto& wrapper = button.Object().Add<Wrapper>();
    wrapper.button = button;
    // This takes the first text among the button's children and needs the caption to exist
    // already. Texts added later, such as the counter, must come after this call.
    wrapper.buttonText = *button.Object().GetInChildren<engine::Text>();
    return wrapper;
}

/// The card of a centred offer: its icon on a glow, its name and description, and the button of its way of paying.
metagame::OfferCard& OfferCardTemplate(GameObject& root) {
    const KitStyle& style = KitStyle::Current();
    // The template fills whatever root it is given and makes its own `RectNode`, so the root must
    // arrive without one.
    root.Add<RectNode>().Stretch();
    auto& card = root.Add<metagame::OfferCard>();
    GameObject& glow = Kit::Shape(root, "glow", Glow, 170);
    glow.Get<RectNode>()->Anchor({0.5f, 1}, {340, 340}, {0, 0});
    // The glow and the disc are decoration; with `raycastTarget` off they do not catch touches
    // meant for what lies behind them.
    glow.Get<engine::UiImage>()->raycastTarget = false;
    glow.Get<engine::UiImage>()->softness = 40;
    // The icons are drawn for coloured faces.
    GameObject& disc = Kit::Shape(glow, "disc", style.secondary, 125);
    disc.Get<RectNode>()->Anchor({0.5f, 0.5f}, {250, 250});
    disc.Get<engine::UiImage>()->raycastTarget = false;
    disc.Get<engine::UiImage>()->outlineWidth = style.outlineWidth;
    disc.Get<engine::UiImage>()->outlineColor = style.ink;
    card.offerImage = Kit::Icon(disc, "gift.svg", {0.5f, 0.5f}, {170, 170});
    card.offerNameTextField = Line(root, "name", "", {0.5f, 1}, {700, 100}, {0, -350}, 80, style.gold, 6);
    card.descriptionTextField =
        Line(root, "description", "", {0.5f, 1}, {700, 110}, {0, -455}, style.bodySize, style.ink, 0, true);
    card.offerDurationTextField = Line(root, "duration", "", {0.5f, 1}, {400, 60}, {0, -300}, 40, style.ink, 0);
    // The duration starts hidden and empty, so an offer without a time limit shows no stray line.
    card.offerDurationTextField->Object().SetActive(false);

    constexpr Vec2 ButtonSize{560, 150};
    // The four buttons share one anchor, size and offset, so only one may be active at a time, or
    // they would cover each other.
    card.rewardedButton = IconCaptionButton<metagame::RewardedButtonBase>(root, "popup_rewarded", "video.svg", "CLAIM",
                                                                          {0.5f, 0}, ButtonSize, {0, 0}, KitTone::Gold);
    auto& unlock = IconCaptionButton<metagame::UnlockRewardButton>(root, "popup_rewarded", "video.svg", "UNLOCK",
                                                                   {0.5f, 0}, ButtonSize, {0, 0}, KitTone::Gold);
    unlock.counterTextField = Line(unlock.Object(), "counter", "", {0.5f, 1}, {200, 50}, {0, 40}, 40, style.ink, 0);
    // The card keeps the unlock button only after its counter is set, since the local reference is
    // what gives access to `counterTextField`.
    card.unlockRewardButton = unlock;
    card.priceButton = IconCaptionButton<metagame::PricePopupButton>(root, "popup_buy", "coin.svg", "0", {0.5f, 0},
                                                                     ButtonSize, {0, 0}, KitTone::Primary);
    card.directButton = IconCaptionButton<metagame::DirectPopupButton>(root, "popup_claim", "gift.svg", "CLAIM",
                                                                       {0.5f, 0}, ButtonSize, {0, 0}, KitTone::Primary);
    // The rewarded button is left out of this list and so is the one that shows by default. A
    // fifth way of paying would have to be added here.
    for (GameObject* button :
         {&card.unlockRewardButton->Object(), &card.priceButton->Object(), &card.directButton->Object()})
        button->SetActive(false);
    return card;
}

/// A centred offer: one card under a title, closed with the corner's cross.
PopupBase& CenteredOffer(GameObject& root, PopupType type, std::string title) {
    // Both centred offers are built here and differ only in type and title.
    auto& popup = root.Add<metagame::SpecialOfferPopup>();
    GameObject& face = Frame(root, popup, type, {840, 1000});
    engine::Text& titleText = Kit::Title(face, title);
    titleText.shrinkToFit = true;
    // The width is relative to the face, so -2 * 130 = -260 takes 130 units off each side and
    // keeps the title centred.
    titleText.Object().Parent()->Get<RectNode>()->size.x = -2 * TitleClearance;
    popup.titleTextField = titleText;
    // The lambda runs at once and only its result is kept, so capturing locals by reference is
    // fine. The holder stays empty here.
    popup.spawnRoot = [&]() -> GameObject& {
        GameObject& spawn = face.AddChild("card");
        spawn.Add<RectNode>().Stretch(60, 60, 60, 200);
        return spawn;
    }();
    // This stores the function and does not call it: the card is built later, when the popup uses
    // the template.
    popup.cardTemplate = OfferCardTemplate;
    popup.hasCloseButton = true;
    popup.closeButton = Kit::IconButton(face, "popup_close", "close.svg", {1, 1}, 120, {20, 20}, KitTone::Danger);
    return popup;
}

/// The level-end choice: the shield and power upgrades for coins, and the way on.
PopupBase& OfferChoice(GameObject& root) {
    const KitStyle& style = KitStyle::Current();
    auto& popup = root.Add<metagame::OfferChoicePopup>();
    GameObject& face = Frame(root, popup, PopupType::OfferChoice, {840, 900});
    Kit::Title(face, "POWER UP!");
    Line(face, "line", "Get stronger for the bonus walls", {0.5f, 1}, {740, 80}, {0, -180}, style.bodySize, style.ink,
         0, true);
    constexpr float Step = 170;
    // The cards' centres lie 340 units apart and each card is 280 wide, which leaves a gap of 60
    // between them. Both fit inside the window's 840.
    popup.buttonList = {BuildUpgradeCard(face, metagame::StartTypes::Shield, {0.5f, 0.5f}, {-Step, 10}),
                        BuildUpgradeCard(face, metagame::StartTypes::Power, {0.5f, 0.5f}, {Step, 10})};
    popup.hasCloseButton = true;
    popup.closeButton =
        Kit::ChunkyButton(face, "popup_close", "CONTINUE", {0.5f, 0}, {480, 140}, {0, 50}, KitTone::Secondary);
    return popup;
}

/// The small offer before the run: a tile below the coins that leaves the middle of the screen to the finger.
PopupBase& MiniOffer(GameObject& root) {
    const KitStyle& style = KitStyle::Current();
    // This popup does not go through `Frame`, because it has no shade: the run's screen stays
    // visible and in reach. It therefore sets its root, type and opening itself.
    root.Add<RectNode>().Stretch();
    auto& popup = root.Add<metagame::MiniOfferPopup>();
    popup.popupType = PopupType::MiniOffer;
    popup.openingType = metagame::OpeningType::Scale;
    popup.openingDuration = OpeningSeconds;
    popup.scaleCurveX = popup.scaleCurveY = popup.scaleCurveZ = SpringCurve();
    // A panel is placed by its centre. Half of the height of 330 is 165, so a centre at -425 puts
    // the top edge at -260; half of the width of 300 from 190 leaves 40 units to the screen's left
    // side.
    GameObject& face = Kit::Panel(root, "tile", {0, 1}, {300, 330}, {190, -MiniOfferTop - 165});
    popup.midGroundImage = *face.Parent();
    popup.offerNameTextField = Line(face, "name", "", {0.5f, 1}, {260, 70}, {0, -14}, 60, style.gold, 5);
    popup.offerImage = Kit::Icon(face, "level_up.svg", {0.5f, 1}, {100, 100}, {0, -88});
    popup.offerDurationTextField = Line(face, "duration", "", {0.5f, 1}, {260, 40}, {0, -190}, 32, style.ink, 0);
    popup.offerDurationTextField->Object().SetActive(false);
    constexpr Vec2 ButtonSize{260, 110};
    // As on the centred card, the four buttons lie on one spot and the rewarded one is shown
    // first.
    popup.rewardedButton = IconCaptionButton<metagame::RewardedButtonBase>(
        face, "mini_offer", "video.svg", "GET", {0.5f, 0}, ButtonSize, {0, 16}, KitTone::Gold);
    popup.unlockRewardButton = IconCaptionButton<metagame::UnlockRewardButton>(
        face, "mini_offer", "video.svg", "GET", {0.5f, 0}, ButtonSize, {0, 16}, KitTone::Gold);
    popup.unlockRewardButton->counterTextField =
        Line(popup.unlockRewardButton->Object(), "counter", "", {0.5f, 1}, {200, 44}, {0, 36}, 34, style.ink, 0);
    popup.priceButton = IconCaptionButton<metagame::DefaultPopupButton>(face, "popup_buy", "coin.svg", "0", {0.5f, 0},
                                                                        ButtonSize, {0, 16}, KitTone::Primary);
    // The price is written into the button's own caption, so the button must be built before this
    // line.
    popup.priceTextField = popup.priceButton->buttonText;
    popup.normalButton = IconCaptionButton<metagame::DefaultPopupButton>(face, "popup_claim", "", "FREE", {0.5f, 0},
                                                                         ButtonSize, {0, 16}, KitTone::Primary);
    // Keep this list in step with the buttons above: one left active would lie over the rewarded
    // button.
    for (GameObject* button :
         {&popup.unlockRewardButton->Object(), &popup.priceButton->Object(), &popup.normalButton->Object()})
        button->SetActive(false);
    return popup;
}

}  // namespace

// A template takes only a root, so the centred offers need a lambda each to supply their type and
// title.
std::vector<metagame::PopupTemplate> OfferPopupTemplates() {
    return {
        {PopupType::OfferChoice, OfferChoice},
        {PopupType::OfferCentered,
         [](GameObject& root) -> PopupBase& { return CenteredOffer(root, PopupType::OfferCentered, "NEW ITEM!"); }},
        {PopupType::OfferCentered2,
         [](GameObject& root) -> PopupBase& {
             return CenteredOffer(root, PopupType::OfferCentered2, "SPECIAL OFFER");
         }},
        {PopupType::MiniOffer, MiniOffer},
    };
}

}  // namespace content

/*
 * Assembles the interface's pieces from child objects: each gets its `RectNode`, then an image or
 * text, and last the component that makes it a button, toggle or scroll view. Colours and sizes
 * are copied out of `KitStyle::Current` while building, so a later change of style does not reach
 * pieces that already exist. Buttons share one structure, in which the outer object takes the
 * touches and the layers made by `Face` only show. The returned reference is often to an inner
 * object or its component, which is where callers add content or set behaviour.
 */
#include "engine/ui/kit.h"

#include "engine/core/immortal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

constexpr float ShadowSoftness = 40;
constexpr float ShadowDrop = 24;
constexpr float ButtonShadowSoftness = 18;
constexpr float CaptionOutline = 5;
constexpr float TitleOutline = 7;
// Half the height serves as the corner radius, which makes the ends half circles.
constexpr Vec2 SwitchSize{170, 90};
/// Canvas units before a caption's icon, and between the icon and the caption.
constexpr float IconInset = 28, IconGap = 12;

// The object must already have a `RectNode`, since the result is dereferenced unchecked.
RectNode& NodeOf(GameObject& object) {
    return *object.Get<RectNode>();
}

// A shape that lets touches through to the object it decorates. The caller still has to place it.
GameObject& Decoration(GameObject& parent, std::string name, Color color, float cornerRadius) {
    GameObject& object = Kit::Shape(parent, std::move(name), color, cornerRadius);
    object.Get<UiImage>()->raycastTarget = false;
    return object;
}

/// A soft shadow, a lip and a face: what buttons and switches are made of.
GameObject& Face(GameObject& object, Color face, Color lip, float cornerRadius) {
    const KitStyle& style = KitStyle::Current();
    // The layers are made from back to front: shadow, lip, face. The shadow reaches 6 units past
    // the sides and a lip's height below, with its corner radius widened to suit.
    GameObject& shadow = Decoration(object, "shadow", Color::Hex(0x000000, 0.18f), cornerRadius + 4);
    NodeOf(shadow).Stretch(-6, -style.lipHeight, -6, 20);
    shadow.Get<UiImage>()->softness = ButtonShadowSoftness;
    // Lip and face are equally tall but shifted by the lip's height. In an object 150 high with a
    // lip of 14, both are 136 high, and the lowest 14 units of the lip stay visible.
    NodeOf(Decoration(object, "lip", lip, cornerRadius)).Stretch(0, 0, 0, style.lipHeight);
    GameObject& top = Decoration(object, "face", face, cornerRadius);
    NodeOf(top).Stretch(0, style.lipHeight, 0, 0);
    return top;
}

}  // namespace

KitStyle& KitStyle::Current() {
    return Immortal<KitStyle>();
}

Color KitStyle::Face(KitTone tone) const {
    switch (tone) {
    case KitTone::Primary: return primary;
    case KitTone::Secondary: return secondary;
    case KitTone::Gold: return gold;
    case KitTone::Danger: return danger;
    case KitTone::Plain: return plain;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new tone lacks a case; `Lip` needs the same case.
    return primary;
}

Color KitStyle::Lip(KitTone tone) const {
    switch (tone) {
    case KitTone::Primary: return primaryLip;
    case KitTone::Secondary: return secondaryLip;
    case KitTone::Gold: return goldLip;
    case KitTone::Danger: return dangerLip;
    case KitTone::Plain: return plainLip;
    }
    return primaryLip;
}

GameObject& Kit::Canvas(std::string name, int sortOrder) {
    GameObject& object = GameObject::Create(std::move(name));
    // Qualified because inside `Kit` the plain name means this method.
    object.Add<engine::Canvas>().sortOrder = sortOrder;
    object.Add<RectNode>();
    return object;
}

// Leaves the node unplaced: callers follow up with `Anchor` or `Stretch`.
GameObject& Kit::Shape(GameObject& parent, std::string name, Color color, float cornerRadius) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>();
    auto& image = object.Add<UiImage>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return object;
}

// The text sits on a new child rather than on `parent`, so the parent can carry its own image or
// layout. It stretches over the parent, whose rectangle therefore decides when the text has to
// shrink.
Text& Kit::Label(GameObject& parent, std::string text, float fontSize, Color color, float outlineWidth, bool isPlain) {
    GameObject& object = parent.AddChild("label");
    object.Add<RectNode>().Stretch();
    auto& label = object.Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.outlineWidth = outlineWidth;
    label.outlineColor = KitStyle::Current().ink;
    label.shrinkToFit = true;
    if (isPlain) label.font = &Font::Plain();
    return label;
}

GameObject& Kit::Area(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset) {
    GameObject& area = parent.AddChild(std::move(name));
    area.Add<RectNode>().Anchor(anchor, size, offset);
    return area;
}

GameObject& Kit::Filling(GameObject& parent, std::string name) {
    GameObject& area = parent.AddChild(std::move(name));
    area.Add<RectNode>().Stretch();
    return area;
}

// Gives back the face, not the holder that `anchor`, `size` and `offset` apply to. To move or hide
// the panel with its shadow, use the face's parent.
GameObject& Kit::Panel(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset) {
    const KitStyle& style = KitStyle::Current();
    GameObject& holder = Area(parent, std::move(name), anchor, size, offset);
    GameObject& shadow = Decoration(holder, "shadow", style.shadow, style.panelRadius + 16);
    // Grown by 15 units on each side, then shifted down by 24: it reaches 39 below the panel and
    // starts 9 under its top edge.
    NodeOf(shadow).Stretch(-15, -15 - ShadowDrop, -15, -15 + ShadowDrop);
    shadow.Get<UiImage>()->softness = ShadowSoftness;
    GameObject& face = Shape(holder, "face", style.panel, style.panelRadius);
    NodeOf(face).Stretch();
    auto& image = *face.Get<UiImage>();
    image.outlineWidth = style.outlineWidth;
    image.outlineColor = style.ink;
    return face;
}

Text& Kit::Title(GameObject& panel, std::string text) {
    const KitStyle& style = KitStyle::Current();
    GameObject& title = panel.AddChild("title");
    auto& node = title.Add<RectNode>().Anchor({0.5f, 1}, {-100, 140}, {0, -30});
    // Set after `Anchor`, which placed the node by a single point. With the anchors spread over
    // the panel's width, the -100 in the size means 100 less than that width: 800 on a panel of
    // 900.
    node.anchorMin = {0, 1};
    node.anchorMax = {1, 1};
    return Label(title, std::move(text), style.titleSize, White, TitleOutline);
}

GameObject& Kit::Shade(GameObject& parent) {
    GameObject& shade = Shape(parent, "shade", KitStyle::Current().shade);
    NodeOf(shade).Stretch();
    return shade;
}

Button& Kit::ChunkyButton(GameObject& parent, std::string name, std::string caption, Vec2 anchor, Vec2 size,
                          Vec2 offset, KitTone tone) {
    const KitStyle& style = KitStyle::Current();
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>().Anchor(anchor, size, offset);
    // Invisible, but it takes the touches for the whole button, lip included, as the layers above
    // it take none.
    object.Add<UiImage>().color = Transparent;
    GameObject& face = Face(object, style.Face(tone), style.Lip(tone), style.buttonRadius);
    // A child of the face, so that it moves along when the face dips.
    GameObject& captionHolder = face.AddChild("caption");
    captionHolder.Add<RectNode>().Stretch(24, 6, 24, 6);
    Label(captionHolder, std::move(caption), style.buttonTextSize, White, CaptionOutline);
    auto& button = object.Add<Button>();
    button.face = NodeOf(face);
    // With a lip of 14 the face sinks 9.8 units, which leaves 4.2 of the lip in sight while
    // pressed.
    button.faceDrop = style.lipHeight * 0.7f;
    return button;
}

Button& Kit::IconCaptionButton(GameObject& parent, std::string name, std::string icon, std::string caption, Vec2 anchor,
                               Vec2 size, Vec2 offset, KitTone tone) {
    Button& button = ChunkyButton(parent, std::move(name), std::move(caption), anchor, size, offset, tone);
    GameObject& face = button.face->Object();
    // For a button 140 high the icon is 77 wide, and the caption then starts at 28 + 77 + 12 = 117
    // units instead of 24.
    const float iconSide = size.y * 0.55f;
    Icon(face, std::move(icon), {0, 0.5f}, Vec2(iconSide), {IconInset, 0});
    // Finds the holder by the name that `ChunkyButton` gives it, so the two must stay the same.
    face.Find("caption")->Get<RectNode>()->Stretch(IconInset + iconSide + IconGap, 6, 24, 6);
    return button;
}

Button& Kit::IconButton(GameObject& parent, std::string name, std::string icon, Vec2 anchor, float diameter,
                        Vec2 offset, KitTone tone) {
    const KitStyle& style = KitStyle::Current();
    GameObject& object = parent.AddChild(std::move(name));
    // Taller by the lip, because the face gives up that much at the bottom: a diameter of 120
    // makes an object of 120 by 134 and a face of 120 by 120, round with a radius of 60.
    object.Add<RectNode>().Anchor(anchor, {diameter, diameter + style.lipHeight}, offset);
    object.Add<UiImage>().color = Transparent;
    GameObject& face = Face(object, style.Face(tone), style.Lip(tone), diameter / 2);
    Icon(face, std::move(icon), {0.5f, 0.5f}, Vec2(diameter * 0.56f));
    auto& button = object.Add<Button>();
    button.face = NodeOf(face);
    button.faceDrop = style.lipHeight * 0.7f;
    return button;
}

Toggle& Kit::Switch(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset) {
    const KitStyle& style = KitStyle::Current();
    GameObject& object = Shape(parent, std::move(name), style.plain, SwitchSize.y / 2);
    NodeOf(object).Anchor(anchor, SwitchSize, offset);
    // Two complete looks lie over the base, one with its knob at the right end and one at the
    // left, and the toggle gets them as its two marks. Both let touches through to the base shape.
    GameObject& on = Decoration(object, "on", style.primary, SwitchSize.y / 2);
    NodeOf(on).Stretch();
    // A radius of 38 makes the 76-unit knob a circle, with 7 units free above and below it and 8
    // at the end.
    NodeOf(Decoration(on, "knob", White, 38)).Anchor({1, 0.5f}, {76, 76}, {-8, 0});
    GameObject& off = Decoration(object, "off", style.plain, SwitchSize.y / 2);
    NodeOf(off).Stretch();
    NodeOf(Decoration(off, "knob", White, 38)).Anchor({0, 0.5f}, {76, 76}, {8, 0});
    auto& toggle = object.Add<Toggle>();
    toggle.onMark = on;
    toggle.offMark = off;
    return toggle;
}

ScrollView& Kit::ScrollList(GameObject& parent, std::string name, bool isVertical, float spacing, float padding) {
    GameObject& viewport = parent.AddChild(std::move(name));
    viewport.Add<RectNode>().Stretch();
    // Clear, so that a drag between the rows still scrolls.
    viewport.Add<UiImage>().color = Transparent;
    viewport.Add<Clip>();
    GameObject& content = viewport.AddChild("content");
    auto& node = content.Add<RectNode>();
    // Pinned to the start of the scrolling axis and stretched across the other.
    node.anchorMin = isVertical ? Vec2(0, 1) : Vec2(0, 0);
    node.anchorMax = isVertical ? Vec2(1, 1) : Vec2(0, 1);
    node.pivot = isVertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    // Zero across means exactly as wide as the viewport. Along the scrolling axis the anchors
    // coincide, which `fitContent` needs to set the length, and the pivot at the start makes the
    // content grow away from that edge.
    node.size = Vec2(0);
    auto& layout = content.Add<RowLayout>();
    layout.vertical = isVertical;
    layout.spacing = spacing;
    layout.padding = {padding, padding, padding, padding};
    layout.alignment = {0, 1};
    // Rows take the viewport's full breadth less the padding, whatever size they ask for across.
    layout.stretchAcross = true;
    layout.fitContent = true;
    auto& scroll = viewport.Add<ScrollView>();
    scroll.vertical = isVertical;
    scroll.horizontal = !isVertical;
    scroll.viewport = *viewport.Get<RectNode>();
    scroll.content = node;
    return scroll;
}

UiImage& Kit::Icon(GameObject& parent, std::string icon, Vec2 anchor, Vec2 size, Vec2 offset, Color tint) {
    GameObject& object = parent.AddChild("icon");
    object.Add<RectNode>().Anchor(anchor, size, offset);
    auto& image = object.Add<UiImage>();
    // Callers pass the name relative to the icon folder.
    image.icon = "icons/" + icon;
    image.color = tint;
    image.preserveAspect = true;
    // A touch on the icon has to reach the button it lies on.
    image.raycastTarget = false;
    return image;
}

}  // namespace engine

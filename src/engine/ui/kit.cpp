#include "engine/ui/kit.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace engine::kit {
namespace {

constexpr float Round = 1e6f;         ///< A corner radius that makes a pill of any shape.
constexpr float ShadowSoftness = 18;  ///< Canvas units of blur under a button.

GameObject& Element(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>().Stretch();
    return object;
}

}  // namespace

GameObject& Canvas(std::string name, int sortOrder, Vec2 referenceResolution) {
    GameObject& object = GameObject::Create(std::move(name));
    auto& canvas = object.Add<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.referenceResolution = referenceResolution;
    object.Add<RectNode>();
    return object;
}

UiImage& Shape(GameObject& parent, std::string name, Color color, float radius) {
    auto& image = Element(parent, std::move(name)).Add<UiImage>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

UiImage& Shadow(GameObject& parent, std::string name, float radius, float softness, float alpha) {
    UiImage& shadow = Shape(parent, std::move(name), Black.WithAlpha(alpha), radius);
    shadow.softness = softness;
    shadow.raycastTarget = false;
    return shadow;
}

Text& Label(GameObject& parent, std::string name, std::string text, float fontSize, Color color) {
    auto& label = Element(parent, std::move(name)).Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Button& ChunkyButton(GameObject& parent, std::string name, std::string label, const ButtonStyle& style) {
    // The button's own image is clear: it is what fingers hit, over the whole of face and lip.
    UiImage& hit = Shape(parent, std::move(name), Transparent);
    GameObject& object = hit.Object();
    if (style.shadowAlpha > 0) {
        UiImage& shadow = Shadow(object, "shadow", style.radius + 4, ShadowSoftness, style.shadowAlpha);
        shadow.Object().Get<RectNode>()->Stretch(-6, -style.lipHeight, -6, 20);
    }
    UiImage& lip = Shape(object, "lip", style.lip, style.radius);
    lip.raycastTarget = false;
    lip.Object().Get<RectNode>()->Stretch(0, 0, 0, style.lipHeight);
    UiImage& face = Shape(object, "face", style.face, style.radius);
    face.raycastTarget = false;
    RectNode& faceNode = *face.Object().Get<RectNode>();
    faceNode.Stretch(0, style.lipHeight, 0, 0);
    Text& text = Label(face.Object(), "label", std::move(label), style.fontSize, style.label);
    text.outlineWidth = style.outlineWidth;
    text.outlineColor = style.labelOutline;
    text.shrinkToFit = true;
    text.wrap = false;
    text.Object().Get<RectNode>()->Stretch(style.radius / 2, 0, style.radius / 2, 0);
    auto& button = object.Add<Button>();
    button.face = faceNode;
    button.faceDrop = style.lipHeight * 0.7f;
    return button;
}

namespace {

/// A round white knob over that span of its parent's width.
UiImage& Knob(GameObject& parent, std::string name, Vec2 across) {
    UiImage& knob = Shape(parent, std::move(name), White, Round);
    knob.raycastTarget = false;
    RectNode& node = *knob.Object().Get<RectNode>();
    node.anchorMin = {across.x, 0.1f};
    node.anchorMax = {across.y, 0.9f};
    node.SetOffsets({0, 0}, {0, 0});
    return knob;
}

}  // namespace

Toggle& Switch(GameObject& parent, std::string name, Color on, Color off, bool isOn) {
    UiImage& track = Shape(parent, std::move(name), off, Round);
    GameObject& object = track.Object();
    UiImage& fill = Shape(object, "on", on, Round);
    fill.raycastTarget = false;
    Knob(fill.Object(), "knob", {0.5f, 0.95f});
    UiImage& knobOff = Knob(object, "knob off", {0.05f, 0.5f});
    auto& toggle = object.Add<Toggle>();
    toggle.onMark = fill.Object();
    toggle.offMark = knobOff.Object();
    toggle.SetIsOn(isOn, false);
    return toggle;
}

ScrollView& ScrollList(GameObject& parent, std::string name, bool vertical, float spacing, float padding) {
    GameObject& viewport = Element(parent, std::move(name));
    // Clear, so that a drag between the rows still scrolls.
    viewport.Add<UiImage>().color = Transparent;
    viewport.Add<Clip>();
    GameObject& content = viewport.AddChild("content");
    auto& node = content.Add<RectNode>();
    // Pinned to the start of the scrolling axis and stretched across the other.
    node.anchorMin = vertical ? Vec2(0, 1) : Vec2(0, 0);
    node.anchorMax = vertical ? Vec2(1, 1) : Vec2(0, 1);
    node.pivot = vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    node.size = Vec2(0);
    auto& layout = content.Add<RowLayout>();
    layout.vertical = vertical;
    layout.spacing = spacing;
    layout.padding = {padding, padding, padding, padding};
    layout.alignment = {0, 1};
    layout.stretchAcross = true;
    layout.fitContent = true;
    auto& scroll = viewport.Add<ScrollView>();
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
    scroll.viewport = *viewport.Get<RectNode>();
    scroll.content = node;
    return scroll;
}

}  // namespace engine::kit

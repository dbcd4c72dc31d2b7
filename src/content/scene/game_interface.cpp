/*
 * Puts together a canvas of screens from placed nodes, shapes and texts, and gives the UI manager
 * references to the parts it works with. The helpers build on one another: Node and Filling place
 * an object, AddText and AddShape give it its look, and AddButton and ResultPanel combine these
 * into whole widgets. BuildGameInterface first puts the canvas and the manager on the object it is
 * given, then adds the screens as its children, with the fader last. The result panels and the
 * settings are built switched off, so only the run's own display and the hint show at first.
 */
#include "content/scene/game_interface.h"

#include "content/balls/looks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

#include <string_view>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectNode;
using engine::Vec2;

constexpr Color Ink = palette::Outline;
constexpr Color PanelColor = Color::Hex(0xFFFFFF);
constexpr Color Shade = Color::Hex(0x1B1740, 0.55f);
constexpr float Spacing = 48;  ///< Canvas units: the one spacing step of the screens.

// The anchor is a share of the parent, with y upwards, and the same point of the node is pinned
// there: {0.5, 1} with offset {0, -96} hangs a node 96 units below the top edge.
GameObject& Node(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset = {0, 0}) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>().Anchor(anchor, size, offset);
    return object;
}

GameObject& Filling(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>().Stretch();
    return object;
}

// The outline grows with the font, so size 110 gets 8.8 units. The label is returned so that a
// caller can override this, as the result panel's line does.
engine::Text& AddText(GameObject& object, std::string_view text, float size, Color color = PanelColor) {
    auto& label = object.Add<engine::Text>();
    label.text = std::string(text);
    label.fontSize = size;
    label.color = color;
    label.outlineWidth = size * 0.08f;
    label.outlineColor = Ink;
    return label;
}

engine::UiImage& AddShape(GameObject& object, Color color, float radius, bool takesTouches) {
    auto& image = object.Add<engine::UiImage>();
    image.color = color;
    image.cornerRadius = radius;
    image.raycastTarget = takesTouches;
    return image;
}

/// A chunky button with a darker lip below its face, which dips onto the lip while pressed.
engine::Button& AddButton(GameObject& parent, std::string name, std::string_view caption, Color color, Vec2 offset) {
    GameObject& button = Node(parent, std::move(name), {0.5f, 0.5f}, {520, 170}, offset);
    // Black adds nothing to red, green or blue, so the lip is the face's colour at 70 per cent.
    // This shape is the one that takes touches, being on the same object as the Button; the face
    // above it takes none.
    AddShape(button, color * 0.7f + Color::Hex(0x000000) * 0.3f, 48, true);
    GameObject& face = button.AddChild("Face");
    auto& faceNode = face.Add<RectNode>();
    faceNode.Stretch(0, 14, 0, 0);
    AddShape(face, color, 48, false);
    AddText(Filling(face, "Caption"), caption, 76);
    auto& pressable = button.Add<engine::Button>();
    pressable.face = faceNode;
    // Less than the 14 units of lip left under the face, so 2 of them still show while the button
    // is held down.
    pressable.faceDrop = 12;
    return pressable;
}

/// A result panel: the screen shaded, a rounded card with a title, a line below it and one button.
GameObject& ResultPanel(GameObject& canvas, std::string name, std::string_view title, std::string_view line,
                        Color titleColor, std::string buttonName, std::string_view caption, Color buttonColor,
                        engine::Ref<engine::Button>& button) {
    GameObject& panel = Filling(canvas, std::move(name));
    // The shade takes touches over the whole screen, so that they don't reach what lies behind an
    // open panel.
    AddShape(panel, Shade, 0, true);
    GameObject& card = Node(panel, "Card", {0.5f, 0.55f}, {860, 760});
    AddShape(card, PanelColor, 64, false).outlineWidth = 10;
    card.Get<engine::UiImage>()->outlineColor = Ink;
    AddText(Node(card, "Title", {0.5f, 0.78f}, {800, 180}), title, 110, titleColor);
    AddText(Node(card, "Line", {0.5f, 0.55f}, {760, 120}), line, 56, Ink).outlineWidth = 0;
    // The button goes out through the reference parameter because the panel is the return value.
    // At 170 units tall and 230 below the centre it ends 315 down, which leaves 65 units to the
    // edge of the 760 unit card.
    button = AddButton(card, std::move(buttonName), caption, buttonColor, {0, -230});
    panel.SetActive(false);
    return panel;
}

}  // namespace

framework::UIManager& BuildGameInterface(GameObject& canvasObject) {
    auto& canvas = canvasObject.Add<engine::Canvas>();
    // The sizes below are measured against this canvas: at the reference width a card of 860
    // leaves 110 units on either side.
    canvas.referenceResolution = {1080, 1920};
    auto& ui = canvasObject.Add<framework::UIManager>();

    GameObject& inGame = Filling(canvasObject, "InGame");
    GameObject& levelBadge = Node(inGame, "LevelBadge", {0.5f, 1}, {520, 130}, {0, -Spacing * 2});
    // A radius of 65 is half the badge's height, which makes its ends round.
    AddShape(levelBadge, Color::Hex(0x1B1740, 0.45f), 65, false);
    ui.levelNumberText = AddText(Filling(levelBadge, "LevelText"), "LEVEL 1", 72);
    ui.InGameUI = inGame;

    GameObject& hint = Node(canvasObject, "StartHint", {0.5f, 0.2f}, {900, 220});
    AddText(Filling(hint, "HintText"), "SWIPE TO ROLL", 88);
    ui.tutorialObj = hint;

    engine::Ref<engine::Button> next;
    ui.winPanel = ResultPanel(canvasObject, "WinPanel", "GREAT!", "Level complete", palette::Edible, "skip", "NEXT",
                              palette::Edible, next);
    ui.nextLevelButton = next;
    engine::Ref<engine::Button> restart;
    ui.gameOverPanel = ResultPanel(canvasObject, "FailPanel", "OOPS!", "Your ball ran out of numbers", palette::Danger,
                                   "restart", "RETRY", Color::Hex(0xFF8A3C), restart);
    ui.restartButton = restart;
    // Until a reward schedule takes the win screen over, the win panel stays up.
    ui.isRewardScheduleOver = [] { return true; };

    GameObject& settings = Filling(canvasObject, "Settings");
    AddShape(settings, Shade, 0, true);
    settings.SetActive(false);
    ui.settings = settings;

    GameObject& cover = Filling(canvasObject, "Fader");
    AddShape(cover, Color::Hex(0x1B1740), 0, false);
    auto& group = cover.Add<engine::Group>();
    // Fully clear and open to touches at the start, so the cover doesn't get in the way of the
    // screens before a fade.
    group.alpha = 0;
    group.blocksTouches = false;
    ui.fader = cover.Add<framework::Fader>();
    return ui;
}

}  // namespace content

#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"

#include <string>

namespace engine {

class Button;
class ScrollView;
class Text;
class Toggle;
class UiImage;

/// What a kit button is coloured as. Each has a face and a darker lip below it.
enum class KitTone { Primary, Secondary, Gold, Danger, Plain };

/// The look that every screen shares: one palette, one set of corner radii and one scale of type, in canvas units of
/// a 1080-wide reference. The game's content may set it before it builds its screens.
struct KitStyle {
    Color ink = Color::Hex(0x3B2A5A);           ///< Text on light panels, and every outline.
    Color panel = Color::Hex(0xFFF7E8);         ///< Popup and window faces.
    Color well = Color::Hex(0xEFE4D2);          ///< Sunken areas on a panel: lists, price boxes.
    Color shade = Color::Hex(0x10183A, 0.55f);  ///< Behind a modal window.
    Color shadow = Color::Hex(0x1A3A6A, 0.35f);
    Color primary = Color::Hex(0x4CD964), primaryLip = Color::Hex(0x2E9E48);
    Color secondary = Color::Hex(0x4AA8FF), secondaryLip = Color::Hex(0x2C6FC4);
    Color gold = Color::Hex(0xFFC21A), goldLip = Color::Hex(0xD08A00);
    Color danger = Color::Hex(0xFF5A5F), dangerLip = Color::Hex(0xC03A3F);
    Color plain = Color::Hex(0xD8D0C4), plainLip = Color::Hex(0xA89E90);
    float panelRadius = 48;
    float buttonRadius = 36;
    float outlineWidth = 8;
    float lipHeight = 14;
    float titleSize = 96;
    float bodySize = 48;
    float buttonTextSize = 64;

    static KitStyle& Current();
    Color Face(KitTone tone) const;
    Color Lip(KitTone tone) const;
};

/// Builders of the interface's pieces, so that every screen is made of the same parts. Each places what it makes by
/// an anchor point of the parent, a size and an offset from that point, in canvas units; the parent needs a
/// `RectNode`. Decoration made here never takes touches.
class Kit {
public:
    /// A root drawn over the scene, in units of the 1080 by 1920 reference.
    static GameObject& Canvas(std::string name, int sortOrder = 0);
    /// An empty node placed on its parent, for others to lay out in.
    static GameObject& Area(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset = {0, 0});
    /// An empty node over the whole of its parent.
    static GameObject& Filling(GameObject& parent, std::string name);
    /// A plain or rounded shape.
    static GameObject& Shape(GameObject& parent, std::string name, Color color, float cornerRadius = 0);
    /// Text that fills its parent; bold unless `isPlain`.
    static Text& Label(GameObject& parent, std::string text, float fontSize, Color color, float outlineWidth = 0,
                       bool isPlain = false);
    /// A rounded window face with an outline and a soft shadow. Its children lay themselves out inside it.
    static GameObject& Panel(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset = {0, 0});
    /// A white, outlined heading at the top of a panel.
    static Text& Title(GameObject& panel, std::string text);
    /// Covers the whole parent and swallows the touches that would reach what lies below.
    static GameObject& Shade(GameObject& parent);
    /// A chunky button: a face that dips onto its lip while pressed, with a bold outlined caption.
    static Button& ChunkyButton(GameObject& parent, std::string name, std::string caption, Vec2 anchor, Vec2 size,
                                Vec2 offset = {0, 0}, KitTone tone = KitTone::Primary);
    /// A chunky button with an icon from `assets/icons/` before its caption, both dipping with the face: the video
    /// mark on every button that shows a rewarded ad, the coin on a price.
    static Button& IconCaptionButton(GameObject& parent, std::string name, std::string icon, std::string caption,
                                     Vec2 anchor, Vec2 size, Vec2 offset = {0, 0}, KitTone tone = KitTone::Primary);
    /// A round button that shows an icon from `assets/icons/`.
    static Button& IconButton(GameObject& parent, std::string name, std::string icon, Vec2 anchor, float diameter,
                              Vec2 offset = {0, 0}, KitTone tone = KitTone::Secondary);
    /// An on-off switch with a sliding knob.
    static Toggle& Switch(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset = {0, 0});
    /// A clipped viewport that fills its parent, whose content lines its children up along the scrolling axis and
    /// grows with them. Add the rows to the object of the result's `content`.
    static ScrollView& ScrollList(GameObject& parent, std::string name, bool isVertical, float spacing,
                                  float padding = 0);
    /// An SVG icon from `assets/icons/`, kept in shape.
    static UiImage& Icon(GameObject& parent, std::string icon, Vec2 anchor, Vec2 size, Vec2 offset = {0, 0},
                         Color tint = White);
};

}  // namespace engine

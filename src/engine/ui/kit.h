#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <string>

namespace engine {

class Button;
class GameObject;
class RectNode;
class ScrollView;
class Text;
class Toggle;
class UiImage;

/// How a chunky button looks: a face over a darker lip, onto which the face sinks while pressed.
struct ButtonStyle {
    Color face = Color::Hex(0x4CD964);
    Color lip = Color::Hex(0x2E9E48);
    Color label = White;
    Color labelOutline = Color::Hex(0x3B2A5A);
    float radius = 36;     ///< Canvas units.
    float lipHeight = 14;  ///< Canvas units of lip under the face.
    float fontSize = 64;
    float outlineWidth = 5;  ///< Of the label.
    float shadowAlpha = 0.18f;
};

/// Builders for the pieces that every screen is made of. Colours and sizes are the caller's; each builder gives the
/// element a `RectNode` that fills its parent, to be placed by the caller.
namespace kit {

/// A root drawn over the scene.
GameObject& Canvas(std::string name, int sortOrder = 0, Vec2 referenceResolution = {1080, 1920});
/// A rounded shape; one with a radius of 0 is a plain rectangle.
UiImage& Shape(GameObject& parent, std::string name, Color color, float radius = 0);
/// A blurred dark shape, behind what it shades: it takes no touches.
UiImage& Shadow(GameObject& parent, std::string name, float radius, float softness, float alpha = 0.3f);
/// Text that takes no touches, centred in its parent.
Text& Label(GameObject& parent, std::string name, std::string text, float fontSize, Color color);
Button& ChunkyButton(GameObject& parent, std::string name, std::string label, const ButtonStyle& style = {});
/// A rounded switch whose knob sits right and on-coloured when on.
Toggle& Switch(GameObject& parent, std::string name, Color on, Color off, bool isOn);
/// A clipped viewport whose content lines its children up, and grows with them, along the scrolling axis. Add the
/// rows to the object of the result's `content`.
ScrollView& ScrollList(GameObject& parent, std::string name, bool vertical, float spacing, float padding = 0);

}  // namespace kit
}  // namespace engine

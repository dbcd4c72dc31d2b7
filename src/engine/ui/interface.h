#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class RectNode;
class UiBatch;

/// One shown object of an interface, as the walk over all canvases finds it.
struct InterfaceElement {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;  ///< The one it belongs to.
    RectNode* node = nullptr;        ///< Null for a plain object that only groups others.
    Rect rect;                       ///< In its own units.
    Placement toScreen;              ///< On a canvas in the world, onto the pixels of the canvas's own plane.
    std::optional<Rect> clip;        ///< Screen pixels; ignored on a canvas in the world.
    Color tint = White;              ///< Multiplies its colours: group alpha and the look of a disabled button.
    bool interactable = true;
    bool blocksTouches = true;

    Rect ScreenRect() const { return toScreen.Apply(rect); }
    /// The part of it that shows.
    Rect VisibleRect() const { return clip ? ScreenRect().Intersect(*clip) : ScreenRect(); }
};

/// A button that a finger could press now: shown, enabled, interactable and not covered. Toggles count too.
struct PressableButton {
    std::string name;  ///< Its object's.
    std::string text;  ///< Of the first text below it, without markup.
    Vec2 center{0};    ///< Screen pixels from the bottom left, within what shows of it.
};

/// The interface of all canvases at once: drawing order, hit testing, and what a test driver asks.
class Interface {
public:
    /// Every shown element, canvas by canvas in drawing order, each before what lies below it. Valid until the next
    /// call.
    static const std::vector<InterfaceElement>& Elements();
    /// The object of the topmost graphic that takes touches at that screen pixel, or null.
    static GameObject* HitTest(Vec2 pixel);
    static bool IsOverInterface(Vec2 pixel) { return HitTest(pixel) != nullptr; }

    static std::vector<PressableButton> PressableButtons();
    /// The text of every shown text element, without markup, in drawing order.
    static std::vector<std::string> ShownTexts();

    /// Hooks the interface into the frame: the layout step and the fingers. A canvas does it when first enabled.
    static void Install();
    /// Runs the layouts now, as the frame's layout step does.
    static void Layout();
    /// Fills the batch with all canvases over the screen.
    static void Fill(UiBatch& batch);
    /// Fills the batch with one canvas in the world, in the pixels of its own plane.
    static void FillWorld(const Canvas& canvas, UiBatch& batch);
};

}  // namespace engine

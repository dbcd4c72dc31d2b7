/*
 * Flattens the enabled canvases into one list of elements, parents before their children, and lays
 * out, draws, hit-tests and reports the interface from it. `Visit` hands placement, tint, clip and
 * touch flags down the object tree. Drawing reads the list forwards and hit tests read it
 * backwards, so what is drawn last is hit first. `Elements` rebuilds one shared buffer on each
 * call, so a caller must be done with the list, or have copied it, before anything calls
 * `Elements` again.
 */
#include "engine/ui/interface.h"

#include "engine/core/errors.h"
#include "engine/core/immortal.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/pointer_dispatch.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_batch.h"

namespace engine {
namespace {

template <class T>
T* Enabled(const GameObject& object) {
    // The cast also matches derived classes, so asking for `Graphic` finds whatever kind of
    // graphic the object has.
    for (const auto& component : object.Components())
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsActiveAndEnabled()) return match;
    return nullptr;
}

// `element` is passed by value: what this object changes reaches its children but not its
// siblings.
void Visit(GameObject& object, InterfaceElement element, std::vector<InterfaceElement>& out) {
    element.object = &object;
    // A canvas already has its rectangle and scale from `Elements`, so its own node must not be
    // applied again. An object without a node passes its parent's rectangle on unchanged.
    if (RectNode* node = object.Get<RectNode>(); node && !object.Get<Canvas>()) {
        element.node = node;
        const Rect rect = node->RectWithin(element.rect);
        element.toScreen = element.toScreen * node->PoseWithin(rect);
        element.rect = rect;
    } else {
        element.node = node;
    }
    if (const Selectable* selectable = Enabled<Selectable>(object); selectable && !selectable->interactable)
        element.tint = element.tint * selectable->disabledColor;
    if (const Group* group = Enabled<Group>(object)) {
        // Alphas multiply: a group at 0.5 inside another at 0.5 gives 0.25. The two flags can only
        // be switched off on the way down, so an inner group cannot undo an outer one.
        element.tint.a *= Clamp01(group->alpha);
        element.interactable = element.interactable && group->interactable;
        element.blocksTouches = element.blocksTouches && group->blocksTouches;
    }
    // Stored before the clip is set, so a `Clip` cuts what lies below its element but not the
    // element itself.
    out.push_back(element);
    if (Enabled<Clip>(object)) element.clip = element.VisibleRect();
    // An enabled canvas further down has its own entry in `Canvas::All` and would be listed twice
    // if the walk entered it.
    for (GameObject* child : object.Children())
        if (child->IsActiveSelf() && !child->IsAwaitingDestruction() && !Enabled<Canvas>(*child))
            Visit(*child, element, out);
}

// A type of its own gives the layout pass a separate `Immortal` buffer from the one that
// `Elements` clears.
struct LayoutWalk : std::vector<InterfaceElement> {};

bool HitsGraphic(const InterfaceElement& element, Vec2 pixel) {
    // The clip is compared in screen pixels, while the graphic below is asked in its own units,
    // hence the inverted placement.
    if (!element.blocksTouches || (element.clip && !element.clip->Contains(pixel))) return false;
    const Graphic* graphic = Enabled<Graphic>(*element.object);
    return graphic && graphic->raycastTarget && graphic->Covers(element.rect, element.toScreen.Invert(pixel));
}

void RunLayout() {
    Interface::Layout();
}

}  // namespace

const std::vector<InterfaceElement>& Interface::Elements() {
    auto& elements = Immortal<std::vector<InterfaceElement>>();
    elements.clear();
    for (Canvas* canvas : Canvas::All()) {
        // Fingers pass through a canvas in the world.
        const bool isOnScreen = canvas->WorldCamera() == nullptr;
        InterfaceElement top{.canvas = canvas,
                             .rect = canvas->LocalRect(),
                             .toScreen = {Vec2(canvas->ScaleFactor()), Vec2(0)},
                             .interactable = isOnScreen,
                             .blocksTouches = isOnScreen};
        Visit(canvas->Object(), top, elements);
    }
    return elements;
}

GameObject* Interface::HitTest(Vec2 pixel) {
    const auto& elements = Elements();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        if (HitsGraphic(*element, pixel)) return element->object;
    return nullptr;
}

std::vector<PressableButton> Interface::PressableButtons() {
    // Gathered first, because `HitTest` rebuilds the shared list and would pull it from under a
    // loop that still walks it.
    std::vector<std::pair<Selectable*, Rect>> candidates;
    for (const InterfaceElement& element : Elements()) {
        Selectable* selectable = Enabled<Selectable>(*element.object);
        if (!selectable || !selectable->interactable || !element.interactable || element.tint.a <= 0) continue;
        if (const Rect visible = element.VisibleRect(); !visible.IsEmpty())
            candidates.emplace_back(selectable, visible);
    }
    std::vector<PressableButton> buttons;
    for (const auto& [selectable, visible] : candidates) {
        const Vec2 center = visible.Center();
        // Pressable only where a finger on its centre reaches it, not something drawn over it.
        const GameObject* hit = HitTest(center);
        // The finger may land on a label or icon inside the button; the search through the parents
        // leads back to the button.
        const Selectable* reached = hit ? hit->GetInParents<Selectable>() : nullptr;
        if (!reached || reached != selectable) continue;
        const Text* label = reached->Object().GetInChildren<Text>();
        buttons.push_back({reached->Object().name, label ? label->PlainText() : "", center});
    }
    return buttons;
}

std::vector<std::string> Interface::ShownTexts() {
    std::vector<std::string> texts;
    for (const InterfaceElement& element : Elements()) {
        const Text* text = Enabled<Text>(*element.object);
        // A text counts as shown only if neither the tint around it nor its own colour is fully
        // transparent and some of its rectangle is left after clipping.
        if (!text || element.tint.a <= 0 || text->color.a <= 0 || element.VisibleRect().IsEmpty()) continue;
        if (std::string plain = text->PlainText(); !plain.empty()) texts.push_back(std::move(plain));
    }
    return texts;
}

void Interface::Layout() {
    // A copy, kept from frame to frame: a layout may measure texts, and nothing promises that those leave the walk be.
    auto& elements = Immortal<LayoutWalk>();
    elements.assign(Elements().begin(), Elements().end());
    // Backwards, so children are laid out before their parents, and a parent's layout can build on
    // sizes already settled below it.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        for (const auto& component : element->object->Components())
            if (auto* layout = dynamic_cast<LayoutController*>(component.get());
                layout && component->IsActiveAndEnabled())
                layout->ApplyLayout();
}

namespace {

void FillElements(UiBatch& batch, const Canvas* inWorld) {
    for (const InterfaceElement& element : Interface::Elements()) {
        // Null `inWorld` selects the canvases that cover the screen; otherwise only the given
        // canvas is drawn.
        if (inWorld ? element.canvas != inWorld : element.canvas->WorldCamera() != nullptr) continue;
        Graphic* graphic = Enabled<Graphic>(*element.object);
        if (!graphic || element.tint.a <= 0) continue;
        // Elements of a world canvas are placed around its own origin, not from the corner of the
        // screen, so their clip is no screen rectangle.
        batch.SetScissor(inWorld ? std::nullopt : element.clip);
        // A broken element is reported and left out; the rest of the interface still draws.
        Guarded(typeid(*graphic), [&] { graphic->Fill(batch, {element.rect, element.toScreen, element.tint}); });
    }
}

}  // namespace

void Interface::Fill(UiBatch& batch) {
    FillElements(batch, nullptr);
}

void Interface::FillWorld(const Canvas& canvas, UiBatch& batch) {
    FillElements(batch, &canvas);
}

void Interface::Install() {
    // Each canvas calls this when it is enabled; the static's initializer runs once, so layout and
    // finger handling are hooked up a single time.
    static const bool installed = [] {
        FrameLoop::On(Phase::Layout).Subscribe(Lifetime::Process(), RunLayout);
        ListenToFingers();
        return true;
    }();
    (void)installed;
}

}  // namespace engine

/*
 * Turns finger reports into down, up, click and drag calls on interface components. The hit test
 * at the down fixes the handlers for the whole press, which a map keeps by finger index; moves and
 * the up look it up there, and the up erases it. Handlers are held as component references and
 * checked again at each report, so one that has been disabled since the down is passed over.
 */
#include "engine/ui/pointer_dispatch.h"

#include "engine/core/errors.h"
#include "engine/core/immortal.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer.h"

#include <map>

namespace engine {
namespace {

constexpr float DragThresholdOfWidth = 0.015f;  ///< About 8 pixels on a 540 pixel wide screen.

/// A handler of a finger's element, kept through the component that implements it.
template <class T>
struct Held {
    Ref<Component> component;

    // The handler interfaces do not derive from Component, so a cross cast finds the component
    // behind one. With no hit, the reference stays empty.
    static Held Find(GameObject* hit) {
        T* handler = hit ? hit->GetInParents<T>() : nullptr;
        return {Ref<Component>(dynamic_cast<Component*>(handler))};
    }
    T* Get() const {
        Component* component_ = component.Get();
        return component_ && component_->IsActiveAndEnabled() ? dynamic_cast<T*>(component_) : nullptr;
    }
};

struct Press {
    Held<PointerDownHandler> down;
    Held<PointerUpHandler> up;
    Held<PointerClickHandler> click;
    Held<DragHandler> drag;
    Vec2 pressPosition{0};
    Vec2 lastPosition{0};
    bool isDragging = false;
};

std::map<int, Press>& Presses() {
    return Immortal<std::map<int, Press>>();
}

// The delta counts from the last delivered drag, not the last report. Pressed at x 100 with a
// threshold of 8.1, a move to 104 sends nothing, and one to 110 begins the drag with a delta of
// 10.
PointerEvent EventOf(const Finger& finger, const Press& press) {
    return {finger.index, finger.position, press.pressPosition, finger.position - press.lastPosition};
}

void Deliver(auto&& call) {
    Guarded(typeid(Interface), call);
}

void FingerDown(const Finger& finger) {
    GameObject* hit = Interface::HitTest(finger.position);
    Press& press = Presses()[finger.index] = {Held<PointerDownHandler>::Find(hit),
                                              Held<PointerUpHandler>::Find(hit),
                                              Held<PointerClickHandler>::Find(hit),
                                              Held<DragHandler>::Find(hit),
                                              finger.position,
                                              finger.position};
    // Comes before the down, so that a scroll view stops gliding before the element inside it
    // reacts.
    if (auto* drag = press.drag.Get()) Deliver([&] { drag->OnPotentialDrag(EventOf(finger, press)); });
    if (auto* handler = press.down.Get()) Deliver([&] { handler->OnPointerDown(EventOf(finger, press)); });
}

void FingerMove(const Finger& finger) {
    const auto found = Presses().find(finger.index);
    if (found == Presses().end()) return;
    Press& press = found->second;
    DragHandler* drag = press.drag.Get();
    if (!drag) return;
    if (!press.isDragging) {
        // Tested only until the drag starts; coming back near the press point does not end it.
        if (glm::distance(finger.position, press.pressPosition) < DragThreshold()) return;
        press.isDragging = true;
        Deliver([&] { drag->OnBeginDrag(EventOf(finger, press)); });
    }
    Deliver([&] { drag->OnDrag(EventOf(finger, press)); });
    press.lastPosition = finger.position;
}

void FingerUp(const Finger& finger) {
    const auto found = Presses().find(finger.index);
    if (found == Presses().end()) return;
    const Press press = found->second;
    // Erased before any handler runs, so that they find the map already without this press.
    Presses().erase(found);
    const PointerEvent event = EventOf(finger, press);
    if (auto* handler = press.up.Get()) Deliver([&] { handler->OnPointerUp(event); });
    if (press.isDragging) {
        if (auto* drag = press.drag.Get()) Deliver([&] { drag->OnEndDrag(event); });
        return;
    }
    // A canceled finger has had its up or end of drag by now, but must not click.
    if (finger.phase == FingerPhase::Canceled) return;
    auto* click = press.click.Get();
    // Compares handlers, not the objects hit: a finger that slides from a button's label to its
    // background still clicks, as both lead up to the same handler.
    if (click && Held<PointerClickHandler>::Find(Interface::HitTest(finger.position)).Get() == click)
        Deliver([&] { click->OnPointerClick(event); });
}

}  // namespace

float DragThreshold() {
    return DragThresholdOfWidth * static_cast<float>(Screen::Width());
}

void ListenToFingers() {
    Input::OnFingerDown().Subscribe(Lifetime::Process(), FingerDown);
    Input::OnFingerMove().Subscribe(Lifetime::Process(), FingerMove);
    Input::OnFingerUp().Subscribe(Lifetime::Process(), FingerUp);
}

}  // namespace engine

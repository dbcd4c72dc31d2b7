#pragma once

#include "engine/core/math.h"

namespace engine {

/// A finger as the interface reports it, in screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  ///< Since the last report to the same element.
};

/// Interfaces of components on interface elements. A finger's events go to the nearest such component at or above
/// the element it hit.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Gets the up of the finger whose down it got, wherever the finger is then.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A click is a down and an up on the same element with no drag between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag starts once the finger has moved a little. It ends the chance of a click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A finger went down on it or on what lies above it, and may start a drag.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine

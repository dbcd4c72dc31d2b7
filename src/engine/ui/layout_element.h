#pragma once

#include "engine/core/math.h"

namespace engine {

/// A component that sets the rectangles of its element or of its children in the layout step. The step visits the
/// deepest elements first, so a parent sees the sizes that its children's layouts gave them.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void ApplyLayout() = 0;
};

/// A component that knows how big its element would like to be, in canvas units.
class LayoutElement {
public:
    virtual ~LayoutElement() = default;
    /// `maxWidth` is the width on offer, or infinity.
    virtual Vec2 PreferredSize(float maxWidth) const = 0;
};

}  // namespace engine

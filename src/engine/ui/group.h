#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Settings for an element and all below it.
class Group : public Component {
public:
    float alpha = 1;            ///< Multiplies the alpha of everything drawn below.
    bool interactable = true;   ///< Off greys nothing but lets no button below be pressed.
    bool blocksTouches = true;  ///< Off lets touches pass through everything below.
};

/// Clips what lies below its element to the element's rectangle.
class Clip : public Component {};

}  // namespace engine

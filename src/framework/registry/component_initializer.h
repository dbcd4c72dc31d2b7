#pragma once

#include "engine/scene/game_object.h"

namespace framework {

enum class ComponentLocation { Self = 0, Children = 1, Parent = 2 };

struct ComponentInitializer {
    /// The target's own component of that class, added when it has none. The location does not widen the search.
    template <std::derived_from<engine::Component> T>
    static T& SetInitialComponent(engine::GameObject& target,
                                  ComponentLocation /*location*/ = ComponentLocation::Self) {
        if (T* own = target.Get<T>()) return *own;
        return target.Add<T>();
    }
};

}  // namespace framework

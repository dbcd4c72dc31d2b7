#pragma once

#include "engine/scene/component.h"

#include <concepts>
#include <type_traits>

namespace framework {

/// What the registry can hand out, decided from the type alone.
struct TypeExtensions {
    /// A component, found in the loaded scenes.
    template <class T>
    static constexpr bool IsSceneObjectType() {
        return std::derived_from<T, engine::Component>;
    }

    /// A concrete class that the registry can make itself. Interfaces and abstract classes are not.
    template <class T>
    static constexpr bool IsPlainObjectType() {
        return std::is_class_v<T> && !std::is_abstract_v<T> && std::default_initializable<T> && !IsSceneObjectType<T>();
    }

    /// A `T` can be used where a `Type` is expected.
    template <class T, class Type>
    static constexpr bool CheckIfImplements() {
        return std::is_same_v<T, Type> || std::is_base_of_v<Type, T>;
    }
};

}  // namespace framework

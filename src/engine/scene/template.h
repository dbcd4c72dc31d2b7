#pragma once

#include "engine/scene/world.h"

#include <functional>

namespace engine {

/// A builder: it fills the empty object that it is given and returns the part of it that callers want. Code that spawns
/// things holds one in a field, and the content sets that field.
template <class T = GameObject>
using Template = std::function<T&(GameObject& root)>;

/// Builds a copy at its parent's origin. Its components have been created and enabled when this returns.
template <class Builder>
auto& Instantiate(const Builder& builder, GameObject* parent = nullptr) {
    GameObject& root = GameObject::Create("", parent);
    std::remove_reference_t<decltype(builder(root))>* result = nullptr;
    try {
        World::Get().Build([&] { result = &builder(root); });
    } catch (...) {
        root.Destroy();
        throw;
    }
    return *result;
}

}  // namespace engine

/*
 * Finds scene components by their exact class, initializes them and caches them, and holds the
 * storage for plain and interface instances. A scene request tries the cache first, then runs the
 * search, and caches the result only after its initialization has succeeded. The three kinds of
 * instance have separate recursive locks, so a thread already holding one can enter again, for
 * example when an Initialize asks for another object.
 */
#include "framework/registry/singleton.h"

#include "engine/core/immortal.h"

namespace framework {
namespace {

using engine::Component;
using engine::Ref;

struct SceneObjects {
    std::recursive_mutex lock;
    std::unordered_map<std::type_index, Ref<Component>> cached;
    // Objects whose Initialize is running now; they are not in the cache yet.
    std::unordered_set<const Component*> initializing;
};

SceneObjects& Scene() {
    return engine::Immortal<SceneObjects>();
}

/// Depth first through the live objects, shown ones only.
Component* FindExactly(const engine::GameObject& object, std::type_index type) {
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        // Compares the dynamic class for equality, so a component of a derived class does not
        // answer a request for its base.
        if (!component.IsAwaitingDestruction() && std::type_index(typeid(component)) == type) return &component;
    }
    for (const engine::GameObject* child : object.Children())
        if (!child->IsAwaitingDestruction() && child->IsActiveSelf())
            if (Component* found = FindExactly(*child, type)) return found;
    return nullptr;
}

}  // namespace

Component* Singleton::GetSceneObject(std::type_index type) {
    return GetSceneObject(type, [type]() -> Component* {
        for (const engine::GameObject* root : engine::World::Get().Roots())
            if (!root->IsAwaitingDestruction() && root->IsActiveSelf())
                if (Component* found = FindExactly(*root, type)) return found;
        return nullptr;
    });
}

Component* Singleton::GetSceneObject(std::type_index type, const std::function<Component*()>& find) {
    SceneObjects& scene = Scene();
    const std::scoped_lock lock(scene.lock);
    if (const auto found = scene.cached.find(type); found != scene.cached.end()) {
        if (Component* cached = found->second.Get(); cached && !cached->IsAwaitingDestruction()) return cached;
        // The cached component is gone or on its way out, so the entry is dropped and the search
        // starts afresh.
        scene.cached.erase(found);
    }
    Component* found = find();
    // An object requested again from within its own Initialize is returned as it stands;
    // initializing it once more would recurse without end.
    if (!found || scene.initializing.contains(found)) return found;
    scene.initializing.insert(found);
    // Initialize may destroy the object itself; this reference shows that afterwards, where the
    // raw pointer could not.
    const Ref<Component> kept(found);
    try {
        EnsureInitialize(*found);
    } catch (...) {
        // The mark must go even on failure, or later requests would take the object for one still
        // initializing. As it was not cached, the next request tries again.
        scene.initializing.erase(found);
        throw;
    }
    scene.initializing.erase(found);
    if (!kept) return nullptr;
    scene.cached[type] = kept;
    return found;
}

void Singleton::RemoveSceneObject(std::type_index type) {
    SceneObjects& scene = Scene();
    const std::scoped_lock lock(scene.lock);
    // Only the cache entry goes; the component lives on, and a later request that finds it calls
    // Initialize again.
    scene.cached.erase(type);
}

void Singleton::RemovePlainObject(std::type_index type) {
    const std::scoped_lock lock(PlainLock());
    PlainInstances().erase(type);
}

void Singleton::RemoveAll() {
    {
        // Scoped so that this lock is released before the next is taken; no two of the three are
        // held together here.
        const std::scoped_lock lock(PlainLock());
        PlainInstances().clear();
    }
    {
        const std::scoped_lock lock(Scene().lock);
        Scene().cached.clear();
    }
    const std::scoped_lock lock(ImplementationLock());
    InterfaceInstances().clear();
}

std::recursive_mutex& Singleton::PlainLock() {
    // Allocated once and never deleted, so it stays usable for code that runs during static
    // destruction at exit. The other function-local statics below follow the same pattern.
    static std::recursive_mutex& lock = *new std::recursive_mutex;
    return lock;
}

std::recursive_mutex& Singleton::ImplementationLock() {
    static std::recursive_mutex& lock = *new std::recursive_mutex;
    return lock;
}

std::unordered_map<std::type_index, std::shared_ptr<void>>& Singleton::PlainInstances() {
    static auto& instances = *new std::unordered_map<std::type_index, std::shared_ptr<void>>;
    return instances;
}

std::unordered_map<std::type_index, std::shared_ptr<void>>& Singleton::PendingPlain() {
    static auto& pending = *new std::unordered_map<std::type_index, std::shared_ptr<void>>;
    return pending;
}

std::unordered_map<std::type_index, std::shared_ptr<void>>& Singleton::InterfaceInstances() {
    static auto& instances = *new std::unordered_map<std::type_index, std::shared_ptr<void>>;
    return instances;
}

}  // namespace framework

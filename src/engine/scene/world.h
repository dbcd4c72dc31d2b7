#pragma once

#include "engine/core/immortal.h"
#include "engine/scene/game_object.h"

#include <functional>
#include <unordered_map>

namespace engine {

/// Owns every object and runs the components' lifecycle for the frame loop.
class World {
public:
    static World& Get() { return Immortal<World>(); }

    std::span<GameObject* const> Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }

    /// Components added during `build` come to life together when the outermost build returns.
    void Build(const std::function<void()>& build);

private:
    friend class Component;
    friend class FrameLoop;
    friend class GameObject;
    friend class Scenes;

    /// The started components that have one of the frame steps, in execution order.
    struct StepList {
        void (Component::*step)();
        std::vector<Component*> components;
        bool isSorted = true;

        void Add(Component& component);
        void Run();
    };

    static bool RunsBefore(const Component* left, const Component* right);

    GameObject& NewObject(std::string name, GameObject* parent);
    void Admit(Component& component);
    /// Showing and hiding reuse their lists, so that they allocate nothing.
    std::vector<Component*> BorrowList();
    void RefreshAll(std::vector<Component*> components);

    void QueueStart(Component& component) { _waitingToStart.push_back(&component); }
    void QueueDestruction(GameObject& object) { _destroyedObjects.emplace_back(object); }
    void QueueDestruction(Component& component) { _destroyedComponents.emplace_back(component); }
    void DestroyRoots(bool keptOnesToo);

    void RunStarts();
    void RunDestruction();
    void Retire(const std::vector<Component*>& components);
    void Free(GameObject& object);
    void TellFocus(bool hasFocus);
    void TellQuit();
    void ForEachLive(const std::function<void(Component&)>& visit);

    std::unordered_map<int, std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    int _lastInstanceId = 0;
    std::uint64_t _lastSerial = 0;

    int _buildDepth = 0;
    std::vector<Component*> _beingBuilt;
    std::vector<std::vector<Component*>> _spareLists;
    std::vector<Component*> _waitingToStart;
    StepList _fixedUpdates{&Component::OnFixedUpdate};
    StepList _updates{&Component::OnUpdate};
    StepList _lateUpdates{&Component::OnLateUpdate};
    std::vector<Ref<GameObject>> _destroyedObjects;
    std::vector<Ref<Component>> _destroyedComponents;
};

/// The first component of that class or interface in the whole scene, or null. It walks the scene: keep the result.
template <class T>
T* FindInScene(Include include = Include::ActiveOnly) {
    for (const GameObject* root : World::Get().Roots()) {
        if (root->IsAwaitingDestruction() || (!root->IsActiveSelf() && include == Include::ActiveOnly)) continue;
        if (T* found = root->GetInChildren<T>(include)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAllInScene(Include include = Include::ActiveOnly) {
    std::vector<T*> all;
    for (const GameObject* root : World::Get().Roots()) {
        if (root->IsAwaitingDestruction() || (!root->IsActiveSelf() && include == Include::ActiveOnly)) continue;
        const auto found = root->GetAllInChildren<T>(include);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

}  // namespace engine

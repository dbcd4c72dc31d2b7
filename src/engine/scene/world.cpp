/*
 * Owns the objects and takes their components through creation, start, frame steps and
 * destruction. Admit numbers a component and either refreshes it at once or, inside Build, holds
 * it until the outermost build ends. RunStarts moves queued components into the step lists, which
 * call them in execution order. RunDestruction retires components before it frees their memory, so
 * the raw pointers in the start queue and step lists are dropped while they can still be read.
 */
#include "engine/scene/world.h"

#include "engine/core/errors.h"

namespace engine {
namespace {

void CollectComponents(const GameObject& object, std::vector<Component*>& components) {
    for (const auto& component : object.Components()) components.push_back(component.get());
    for (const GameObject* child : object.Children()) CollectComponents(*child, components);
}

}  // namespace

// Adding in order keeps the list sorted at no cost; an arrival out of order makes the next Run
// sort once.
void World::StepList::Add(Component& component) {
    isSorted = isSorted && (components.empty() || RunsBefore(components.back(), &component));
    components.push_back(&component);
}

void World::StepList::Run() {
    if (!std::exchange(isSorted, true)) std::ranges::sort(components, RunsBefore);
    for (Component* component : components)
        if (component->_isLive && !component->IsAwaitingDestruction()) component->Call(step);
}

// Serials are unique, so the order is total and an unstable sort still gives one result: order 0
// with serial 5 runs before order 0 with serial 9, and order -1 runs before both.
bool World::RunsBefore(const Component* left, const Component* right) {
    return std::pair(left->executionOrder, left->_serial) < std::pair(right->executionOrder, right->_serial);
}

void World::Build(const std::function<void()>& build) {
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        if (--_buildDepth == 0) _beingBuilt.clear();
        throw;
    }
    if (--_buildDepth > 0) return;
    for (Component* component : _beingBuilt) component->_isBuilt = true;
    // The member gets another list before the refresh starts, so a build begun by a creation step
    // does not add to the list being walked.
    RefreshAll(std::exchange(_beingBuilt, BorrowList()));
}

GameObject& World::NewObject(std::string name, GameObject* parent) {
    const int id = ++_lastInstanceId;
    GameObject& object = *(_objects[id] = std::unique_ptr<GameObject>(new GameObject(std::move(name), id)));
    object._parent = parent;
    object.Siblings().push_back(&object);
    if (parent) {
        object.layer = parent->layer;
        object._isActive = parent->_isActive;
        object._isDoomed = parent->_isDoomed;
    }
    return object;
}

void World::Admit(Component& component) {
    component._serial = ++_lastSerial;
    if (_buildDepth > 0) {
        _beingBuilt.push_back(&component);
        return;
    }
    component._isBuilt = true;
    component.Refresh();
}

std::vector<Component*> World::BorrowList() {
    if (_spareLists.empty()) return {};
    auto list = std::move(_spareLists.back());
    _spareLists.pop_back();
    return list;
}

void World::RefreshAll(std::vector<Component*> components) {
    std::ranges::sort(components, RunsBefore);
    for (Component* component : components) {
        if (component->_isCreated && !component->Object().IsActiveInHierarchy()) component->StopRoutines();
        component->Refresh();
    }
    components.clear();
    _spareLists.push_back(std::move(components));
}

void World::DestroyRoots(bool keptOnesToo) {
    for (GameObject* root : std::vector(_roots))
        if (keptOnesToo || !root->_isKept) root->Destroy();
    RunDestruction();
}

void World::RunStarts() {
    // What a start step makes joins the queue at its place in the order, so it is sorted again whenever it has grown.
    std::size_t sortedCount = 0;
    while (!_waitingToStart.empty()) {
        // The queue is sorted backwards so that the next to start is popped cheaply from the back.
        // With orders 5, 3, 1 stored, 1 is popped and the count is 2; if its start step queues
        // order 2, the size is 3, the queue is sorted again, and 2 runs before 3.
        if (_waitingToStart.size() != sortedCount)
            std::sort(_waitingToStart.rbegin(), _waitingToStart.rend(), RunsBefore);
        Component& component = *_waitingToStart.back();
        _waitingToStart.pop_back();
        sortedCount = _waitingToStart.size();
        if (component._isStarted || !component._isLive || component.IsAwaitingDestruction()) continue;

        component._isStarted = true;
        if (component._steps.fixedUpdate) _fixedUpdates.Add(component);
        if (component._steps.update) _updates.Add(component);
        if (component._steps.lateUpdate) _lateUpdates.Add(component);
        component.Call(&Component::OnStart);
    }
}

void World::RunDestruction() {
    // An OnDestroy step can queue more destruction, so this repeats until both queues are empty.
    while (!_destroyedObjects.empty() || !_destroyedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_destroyedComponents, {})) {
            if (!component) continue;
            Component* gone = component.Get();
            Retire({gone});
            std::erase_if(gone->Object()._components, [gone](const auto& owned) { return owned.get() == gone; });
        }
        for (const Ref<GameObject>& object : std::exchange(_destroyedObjects, {})) {
            if (!object) continue;
            std::vector<Component*> components;
            CollectComponents(*object, components);
            Retire(components);
            std::erase(object->Siblings(), object.Get());
            Free(*object);
        }
    }
}

// Works in passes over the whole group: all are disabled, then those that were created get
// OnDestroy, and only then do lifetimes end. A component can thus still reach the others of its
// group in OnDestroy. The caller must free the memory afterwards, because the purge below reads
// the pointers.
void World::Retire(const std::vector<Component*>& components) {
    for (Component* component : components) component->SetEnabled(false);
    for (Component* component : components) {
        component->_isBuilt = false;
        if (component->_isCreated) component->Call(&Component::OnDestroy);
    }
    for (Component* component : components) component->EndLifetime();

    const auto isGone = [](const Component* component) { return !Lifetime(component).IsAlive(); };
    std::erase_if(_waitingToStart, isGone);
    for (StepList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) std::erase_if(list->components, isGone);
}

void World::Free(GameObject& object) {
    for (GameObject* child : object._children) Free(*child);
    // Extracting takes the entry out of the map before the object's destructor runs, so the map is
    // already consistent by then.
    _objects.extract(object.InstanceId());
}

void World::TellFocus(bool hasFocus) {
    ForEachLive([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void World::TellQuit() {
    ForEachLive([](Component& component) { component.OnQuit(); });
}

void World::ForEachLive(const std::function<void(Component&)>& visit) {
    std::vector<Component*> components;
    for (const GameObject* root : _roots) CollectComponents(*root, components);
    std::ranges::sort(components, RunsBefore);
    for (Component* component : components)
        if (component->_isLive) Guarded(typeid(*component), [&] { visit(*component); });
}

}  // namespace engine

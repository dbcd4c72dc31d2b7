/*
 * Keeps a process-wide registry from class to instance id to a lifetime-checked reference, and
 * announces additions and removals through two events. Lookups pass over references whose object
 * is gone, while the entries themselves stay until they are removed, replaced, counted or cleared.
 */
#include "framework/helpers/live_objects.h"

#include <map>

namespace framework {
namespace {

using engine::Ref;

/// Ordered by id, so that lists come out the same on every run.
using Objects = std::map<int, Ref<IHalvexObject>>;

std::unordered_map<std::type_index, Objects>& ObjTypeIdDict() {
    // Allocated once and not deleted, so the map still exists for objects that unregister during
    // static destruction.
    static auto& objects = *new std::unordered_map<std::type_index, Objects>;
    return objects;
}

Ref<IHalvexObject> Hold(IHalvexObject& target) {
    // A target that is not an engine::Owner is held as if it lived for the whole process, so it
    // must remove itself before it is destroyed.
    const auto* owner = dynamic_cast<const engine::Owner*>(&target);
    return {&target, owner ? engine::Lifetime(owner) : engine::Lifetime::Process()};
}

}  // namespace

void HalvexObjectHelper::Add(std::type_index type, IHalvexObject& target) {
    Objects& objects = ObjTypeIdDict()[type];
    const int id = target.InstanceID();
    // A live entry with this id stays and raises no event; an expired one is replaced.
    if (const auto found = objects.find(id); found != objects.end() && found->second) return;
    objects[id] = Hold(target);
    OnAddObject().Raise(type, id);
}

void HalvexObjectHelper::Remove(std::type_index type, int id) {
    const auto objects = ObjTypeIdDict().find(type);
    if (objects == ObjTypeIdDict().end() || !objects->second.contains(id)) return;
    OnRemoveObject().Raise(type, id);
    objects->second.erase(id);
}

IHalvexObject* HalvexObjectHelper::Find(std::type_index type, int id) {
    const auto objects = ObjTypeIdDict().find(type);
    if (objects == ObjTypeIdDict().end()) return nullptr;
    const auto found = objects->second.find(id);
    return found == objects->second.end() ? nullptr : found->second.Get();
}

std::optional<int> HalvexObjectHelper::Count(std::type_index type) {
    const auto objects = ObjTypeIdDict().find(type);
    if (objects == ObjTypeIdDict().end()) return std::nullopt;
    // Expired entries are purged here without raising OnRemoveObject. A class whose entries are
    // all gone counts 0, whereas an unknown class gives nullopt.
    std::erase_if(objects->second, [](const auto& entry) { return !entry.second; });
    return static_cast<int>(objects->second.size());
}

std::optional<std::vector<IHalvexObject*>> HalvexObjectHelper::All(std::type_index type) {
    const auto objects = ObjTypeIdDict().find(type);
    if (objects == ObjTypeIdDict().end()) return std::nullopt;
    std::vector<IHalvexObject*> all;
    for (const auto& [id, object] : objects->second)
        if (object) all.push_back(object.Get());
    return all;
}

void HalvexObjectHelper::ClearAll() {
    // Raises no removal events, so subscribers that mirror the registry are not told.
    ObjTypeIdDict().clear();
}

engine::Event<std::type_index, int>& HalvexObjectHelper::OnAddObject() {
    static auto& event = *new engine::Event<std::type_index, int>;
    return event;
}

engine::Event<std::type_index, int>& HalvexObjectHelper::OnRemoveObject() {
    static auto& event = *new engine::Event<std::type_index, int>;
    return event;
}

}  // namespace framework

/*
 * Copies are built from templates found by name, and tracked ones are kept in a map by instance
 * id. CloneObject wraps one name, passes its requests to the manager and remembers the last copy
 * it received. Tracking decides what can be destroyed later: the manager's destroy calls pass over
 * copies that are not in the map.
 */
#include "framework/spawning/instantiate_manager.h"

#include "framework/registry/singleton.h"

namespace framework {

using namespace engine;

GameObject* InstantiateManager::Build(const std::string& name, GameObject* parent) {
    // The index holds pointers into `templates`, so that vector must not be resized or reordered
    // once it is built.
    if (_templateDict.empty()) {
        for (const auto& entry : templates) {
            // With a duplicate name the first template stays in use and the later one is only
            // logged.
            if (!_templateDict.emplace(entry.name, &entry.build).second)
                Log::Error("Template map already contains the key {}", entry.name);
        }
    }
    const auto found = _templateDict.find(name);
    if (found == _templateDict.end()) {
        Log::Error("Template map does not contain the key {}", name);
        return nullptr;
    }
    GameObject& copy = Instantiate(*found->second, parent);
    copy.name = name;
    return &copy;
}

GameObject* InstantiateManager::GetClone(const std::string& name, bool destroyInTime, float timeToDestroy,
                                         GameObject* parent) {
    GameObject* copy = Build(name, parent);
    if (!copy) return nullptr;
    _clonedObjectDict[copy->InstanceId()] = *copy;
    // A timed copy enters the map and leaves it again here, so DestroyAllClones does not reach it
    // and only its timer ends it.
    if (destroyInTime) DestroyClone(*copy, timeToDestroy);
    return copy;
}

GameObject* InstantiateManager::GetClone(const std::string& name, GameObject* parent) {
    return Build(name, parent);
}

void InstantiateManager::DestroyClone(GameObject& copy, float destroyTime) {
    // The erase is both the test and the untracking, so a second call for the same copy returns
    // here and sets no second timer.
    if (_clonedObjectDict.erase(copy.InstanceId()) == 0) return;
    if (destroyTime <= 0)
        copy.Destroy();
    else
        copy.DestroyAfter(destroyTime);
}

void InstantiateManager::DestroyClone(int instanceId) {
    const auto found = _clonedObjectDict.find(instanceId);
    if (found == _clonedObjectDict.end()) return;
    // The reference may be empty by now; the entry is removed either way.
    if (GameObject* copy = found->second.Get()) copy->Destroy();
    _clonedObjectDict.erase(found);
}

void InstantiateManager::DestroyAllClones() {
    for (auto& [id, copy] : _clonedObjectDict)
        if (GameObject* live = copy.Get()) live->Destroy();
    _clonedObjectDict.clear();
}

GameObject* CloneObject::Keep(GameObject* copy) {
    // A failed request clears the handle, while a successful one replaces the earlier copy without
    // destroying it. That copy, if tracked, can still be destroyed by its id.
    _clone = copy;
    _holdsCopy = copy != nullptr;
    return copy;
}

GameObject* CloneObject::GetTimeDependentClone(Vec3 position, float secondsToDestroy, GameObject* parent) {
    auto* manager = Singleton::Get<InstantiateManager>();
    if (!manager) return nullptr;
    GameObject* copy = manager->GetClone(_templateName, true, secondsToDestroy, parent);
    if (copy) copy->SetPosition(position);
    return Keep(copy);
}

GameObject* CloneObject::GetEventDependentClone(GameObject* parent) {
    auto* manager = Singleton::Get<InstantiateManager>();
    return manager ? Keep(manager->GetClone(_templateName, false, 0, parent)) : nullptr;
}

GameObject* CloneObject::GetFreeClone(GameObject* parent) {
    auto* manager = Singleton::Get<InstantiateManager>();
    // This overload does not track, so DestroyClone on this handle leaves the copy alone.
    return manager ? Keep(manager->GetClone(_templateName, parent)) : nullptr;
}

void CloneObject::DestroyClone() {
    GameObject* copy = _clone.Get();
    auto* manager = copy ? Singleton::Get<InstantiateManager>() : nullptr;
    if (manager) manager->DestroyClone(copy->InstanceId());
}

void CloneObject::DestroyClone(int instanceId) {
    // The flag, unlike the reference, stays set after the held copy is gone, so other ids can
    // still be destroyed.
    auto* manager = _holdsCopy ? Singleton::Get<InstantiateManager>() : nullptr;
    if (manager) manager->DestroyClone(instanceId);
}

}  // namespace framework

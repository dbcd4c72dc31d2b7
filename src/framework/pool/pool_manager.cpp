/*
 * Builds hidden copies of each pool's template and moves them between an inactive and an active
 * list as they are handed out and given back. Copies leave from the front of the inactive list and
 * return to its back, so the one idle longest is reused first.
 */
#include "framework/pool/pool_manager.h"

#include <algorithm>
#include <stdexcept>

namespace framework {

void PoolManager::Initialize() {
    for (PoolObject& pool : poolObjectList) Spawn(pool, pool._poolSize);
}

PoolObject& PoolManager::PoolFor(std::type_index type) {
    const auto found = std::ranges::find(poolObjectList, type, &PoolObject::_type);
    if (found == poolObjectList.end()) throw std::invalid_argument("No pool holds objects of that class.");
    return *found;
}

void PoolManager::Spawn(PoolObject& pool, int count) {
    for (int i = 0; i < count; ++i) {
        IPoolable& copy = engine::Instantiate(pool._template, &Object());
        // PoolObject::Of accepts only classes that are both a component and poolable, so this cast
        // between the two bases holds.
        auto& component = dynamic_cast<engine::Component&>(copy);
        component.Object().SetActive(false);
        pool._inactiveObjects.emplace_back(component);
    }
}

engine::Component& PoolManager::HandOut(PoolObject& pool) {
    // Copies destroyed while idle leave empty references, which must go before the emptiness test
    // and the dereference below.
    std::erase_if(pool._inactiveObjects, [](const auto& object) { return !object; });
    if (pool._inactiveObjects.empty()) Spawn(pool, GrowthStep);
    engine::Component& object = *pool._inactiveObjects.front();
    pool._inactiveObjects.erase(pool._inactiveObjects.begin());
    pool._activeObjects.emplace_back(object);
    object.Object().SetActive(true);
    dynamic_cast<IPoolable&>(object).Pool();
    return object;
}

void PoolManager::GiveBack(PoolObject& pool, engine::Component& object) {
    const engine::Ref<engine::Component> given(object);
    // Checked before Drop, so a second return does not run it again.
    if (std::ranges::find(pool._inactiveObjects, given) != pool._inactiveObjects.end()) return;
    dynamic_cast<IPoolable&>(object).Drop();
    if (const auto active = std::ranges::find(pool._activeObjects, given); active != pool._activeObjects.end())
        pool._activeObjects.erase(active);
    pool._inactiveObjects.push_back(given);
}

}  // namespace framework

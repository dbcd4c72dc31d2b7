#pragma once

#include "engine/engine.h"
#include "framework/registry/initializable.h"

#include <typeindex>
#include <vector>

namespace framework {

/// What a pool hands out. `Drop` must hide its own object: the pool does not.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// Called after its object has been shown.
    virtual void Pool() = 0;
    virtual void Drop() = 0;
};

/// One pool: a template whose root component is of the pool's class, and how many copies to make at the start.
class PoolObject {
public:
    template <class T>
        requires std::derived_from<T, engine::Component> && std::derived_from<T, IPoolable>
    static PoolObject Of(engine::Template<T> objectTemplate, int poolSize) {
        PoolObject pool;
        pool._type = typeid(T);
        pool._template = [objectTemplate](engine::GameObject& root) -> IPoolable& { return objectTemplate(root); };
        pool._poolSize = poolSize;
        return pool;
    }

    std::type_index ObjectType() const { return _type; }
    int PoolSize() const { return _poolSize; }
    const std::vector<engine::Ref<engine::Component>>& ActiveObjects() const { return _activeObjects; }
    const std::vector<engine::Ref<engine::Component>>& InactiveObjects() const { return _inactiveObjects; }

private:
    friend class PoolManager;

    std::type_index _type = typeid(void);
    engine::Template<IPoolable> _template;
    int _poolSize = 0;
    std::vector<engine::Ref<engine::Component>> _activeObjects;
    std::vector<engine::Ref<engine::Component>> _inactiveObjects;
};

/// Ready-made hidden copies of templates, so that what spawns in bursts is not built one by one. A request for class
/// `T` is served by the first pool whose template's class is exactly `T`; an empty pool grows by ten.
class PoolManager : public engine::Component, public IInitializable {
public:
    static constexpr int GrowthStep = 10;

    std::vector<PoolObject> poolObjectList;

    /// Makes every pool's copies; each call makes them again.
    void Initialize() override;

    /// Throws `std::invalid_argument` for a class without a pool.
    template <class T>
    T& GetObject() {
        return dynamic_cast<T&>(HandOut(PoolFor(typeid(T))));
    }
    /// Giving back what is already back changes nothing.
    template <class T>
    void HideObject(T& object) {
        GiveBack(PoolFor(typeid(T)), object);
    }

private:
    PoolObject& PoolFor(std::type_index type);
    void Spawn(PoolObject& pool, int count);
    engine::Component& HandOut(PoolObject& pool);
    void GiveBack(PoolObject& pool, engine::Component& object);
};

}  // namespace framework

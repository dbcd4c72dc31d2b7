#pragma once

#include "engine/core/errors.h"
#include "engine/scene/world.h"
#include "framework/registry/initializable.h"
#include "framework/registry/type_kinds.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace framework {

/// A type that the registry can neither find nor make.
struct NotSupportedError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The process-wide service registry. A component type is found in the loaded scenes, any other concrete class is made
/// on first request; either is initialised once and cached until removed or cleared. A cached component that has been
/// destroyed counts as absent, so the next look-up finds its successor.
///
/// Main thread in practice; each of the three caches has its own lock, which a look-up holds throughout. An
/// `Initialize` may look anything up again, itself included: the object being initialised is handed back as it is.
class Singleton {
public:
    template <class T>
    static T* Get() {
        if constexpr (TypeExtensions::IsSceneObjectType<T>()) {
            return static_cast<T*>(GetSceneObject(typeid(T), [] { return engine::FindInScene<T>(); }));
        } else if constexpr (TypeExtensions::IsPlainObjectType<T>()) {
            return GetPlainObject<T>();
        } else {
            throw NotSupportedError(
                fmt::format("{} cannot be created in {} module.", engine::TypeName(typeid(T)), "Singleton"));
        }
    }

    /// The cached or first live component of exactly that class, initialised on entry. Null when the scene has none.
    static engine::Component* GetSceneObject(std::type_index type);
    static engine::Component* GetSceneObject(std::type_index type, const std::function<engine::Component*()>& find);

    template <class T>
    static T* GetPlainObject() {
        const std::scoped_lock lock(PlainLock());
        auto& plain = PlainInstances();
        if (const auto found = plain.find(typeid(T)); found != plain.end()) return static_cast<T*>(found->second.get());
        auto& pending = PendingPlain();
        if (const auto found = pending.find(typeid(T)); found != pending.end())
            return static_cast<T*>(found->second.get());
        auto created = std::make_shared<T>();
        pending[typeid(T)] = created;
        try {
            EnsureInitialize(*created);
        } catch (...) {
            pending.erase(typeid(T));
            throw;
        }
        pending.erase(typeid(T));
        plain[typeid(T)] = created;
        return created.get();
    }

    /// Puts `Impl` on the list of `Interface`'s implementations. The list is kept in `order`; a type declared again
    /// stays where it was.
    template <class Interface, class Impl>
        requires std::derived_from<Impl, Interface> && std::default_initializable<Impl>
    static void DeclareImplementation(int order) {
        const std::scoped_lock lock(ImplementationLock());
        auto& declared = Declared<Interface>();
        if (std::ranges::any_of(declared, [](const auto& entry) { return entry.type == typeid(Impl); })) return;
        const auto place = std::ranges::upper_bound(declared, order, {}, &Declaration<Interface>::order);
        declared.insert(place, {order, typeid(Impl), [] { return std::make_shared<Impl>(); }});
    }

    /// One instance of every declared implementation, in declaration order, made and initialised on the first call.
    template <class Interface>
    static std::vector<Interface*> GetImplementationsOf() {
        const std::scoped_lock lock(ImplementationLock());
        auto& cache = InterfaceInstances();
        auto found = cache.find(typeid(Interface));
        if (found == cache.end()) {
            auto made = std::make_shared<std::vector<std::shared_ptr<Interface>>>();
            for (const auto& declaration : Declared<Interface>()) {
                made->push_back(declaration.make());
                EnsureInitialize(*made->back());
            }
            found = cache.emplace(typeid(Interface), made).first;
        }
        const auto& instances = *std::static_pointer_cast<std::vector<std::shared_ptr<Interface>>>(found->second);
        std::vector<Interface*> result;
        for (const auto& instance : instances) result.push_back(instance.get());
        return result;
    }

    template <class T>
    static void Remove() {
        if constexpr (TypeExtensions::IsSceneObjectType<T>())
            RemoveSceneObject(typeid(T));
        else
            RemovePlainObject(typeid(T));
    }
    static void RemoveSceneObject(std::type_index type);
    static void RemovePlainObject(std::type_index type);

    /// Drops every cached object, plain, scene and implementation list alike.
    static void RemoveAll();

private:
    template <class Interface>
    struct Declaration {
        int order;
        std::type_index type;
        std::function<std::shared_ptr<Interface>()> make;
    };

    template <class Interface>
    static std::vector<Declaration<Interface>>& Declared() {
        static std::vector<Declaration<Interface>> declared;
        return declared;
    }

    static std::recursive_mutex& PlainLock();
    static std::recursive_mutex& ImplementationLock();
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& PlainInstances();
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& PendingPlain();
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& InterfaceInstances();
};

}  // namespace framework

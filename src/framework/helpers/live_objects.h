#pragma once

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "framework/registry/list_extensions.h"

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace framework {

/// Something that a contact handler must recognise from the other party's object.
class IHalvexObject {
public:
    virtual ~IHalvexObject() = default;
    /// The instance id of the object that carries it; stored before registering and never changed.
    virtual int InstanceID() const = 0;
};

/// Live objects by the class they registered under and their object's instance id, so that a contact handler knows
/// whom it touched without searching the scene. It owns nothing: an object that is gone without removing itself is
/// simply not found. Main thread; lives for the process.
class HalvexObjectHelper {
public:
    template <class T>
    static void AddObj(IHalvexObject& target) {
        Add(typeid(T), target);
    }
    template <class T>
    static void RemoveObj(IHalvexObject& target) {
        Remove(typeid(T), target.InstanceID());
    }
    template <class T>
    static bool TryToGetObj(int targetID, T*& target) {
        target = dynamic_cast<T*>(Find(typeid(T), targetID));
        return target != nullptr;
    }
    template <class T>
    static bool TryToGetObjCount(int& targetCount) {
        const auto count = Count(typeid(T));
        targetCount = count.value_or(0);
        return count.has_value();
    }
    template <class T>
    static bool TryToGetObjList(std::vector<T*>& targetList) {
        targetList.clear();
        const auto all = All(typeid(T));
        if (!all) return false;
        for (IHalvexObject* object : *all)
            if (auto* typed = dynamic_cast<T*>(object)) targetList.push_back(typed);
        return true;
    }
    static void ClearAll();

    /// Raised after a registration, with the class and the id.
    static engine::Event<std::type_index, int>& OnAddObject();
    /// Raised before a removal, while the object can still be found.
    static engine::Event<std::type_index, int>& OnRemoveObject();

private:
    static void Add(std::type_index type, IHalvexObject& target);
    static void Remove(std::type_index type, int id);
    static IHalvexObject* Find(std::type_index type, int id);
    static std::optional<int> Count(std::type_index type);
    static std::optional<std::vector<IHalvexObject*>> All(std::type_index type);
};

/// A list of every registered object of class `T`, brought up to date when it is read.
template <class T>
class HalvexObjectListTracker : public engine::Owner {
public:
    HalvexObjectListTracker() {
        HalvexObjectHelper::TryToGetObjList<T>(_currentList);
        HalvexObjectHelper::OnAddObject().Subscribe(this, &HalvexObjectListTracker::OnAdd);
        HalvexObjectHelper::OnRemoveObject().Subscribe(this, &HalvexObjectListTracker::OnRemove);
    }

    std::vector<T*>& CurrentList() {
        SyncList();
        return _currentList;
    }
    std::vector<T*>& PureCurrentList() { return _currentList; }
    T* GetRandomItem() {
        SyncList();
        return _currentList.empty() ? nullptr : HxRandomItem(_currentList);
    }
    /// Additions first, then removals: what came and went between two syncs never shows.
    void SyncList() {
        _currentList.insert(_currentList.end(), _shouldAddList.begin(), _shouldAddList.end());
        _shouldAddList.clear();
        for (T* removed : _shouldRemoveList)
            if (const auto found = std::ranges::find(_currentList, removed); found != _currentList.end())
                _currentList.erase(found);
        _shouldRemoveList.clear();
    }
    void Dispose() {
        HalvexObjectHelper::OnAddObject().Unsubscribe(this);
        HalvexObjectHelper::OnRemoveObject().Unsubscribe(this);
    }

private:
    void OnAdd(std::type_index type, int id) { Note(type, id, _shouldAddList); }
    void OnRemove(std::type_index type, int id) { Note(type, id, _shouldRemoveList); }
    void Note(std::type_index type, int id, std::vector<T*>& list) {
        T* object = nullptr;
        if (type == typeid(T) && HalvexObjectHelper::TryToGetObj<T>(id, object)) list.push_back(object);
    }

    std::vector<T*> _currentList;
    std::vector<T*> _shouldAddList;
    std::vector<T*> _shouldRemoveList;
};

}  // namespace framework

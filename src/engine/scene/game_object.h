#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a look-up also finds components of hidden objects. None finds what waits for destruction.
enum class Include { ActiveOnly, Inactive };

/// A node of the scene: a name, a pose, components and children. The scene owns it; hold it through a `Ref`.
class GameObject final : public Owner {
public:
    std::string name;
    int layer = 0;  ///< From 0 to 31.

    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& AddChild(std::string childName, Vec3 localPosition = {});

    /// Never reused.
    int InstanceId() const { return _instanceId; }

    /// With its descendants, at the end of the frame. From now on they get no updates or contacts.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    bool IsAwaitingDestruction() const { return _isDoomed; }
    /// Makes it a root that scene loads leave alone.
    void KeepAcrossLoads();

    /// Hiding disables the components of it and its descendants and stops their tasks.
    void SetActive(bool isActive);
    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActive; }

    GameObject* Parent() const { return _parent; }
    void SetParent(GameObject* parent, Keep keep = Keep::WorldPose);
    /// Valid until a child is added, moved or removed.
    std::span<GameObject* const> Children() const { return _children; }
    void SetSiblingIndex(std::size_t index);
    /// True for itself too.
    bool IsDescendantOf(const GameObject& ancestor) const;
    /// The first descendant of that name, shown or not.
    GameObject* Find(std::string_view descendantName) const;

    /// Inside a builder the component comes to life when the whole is built; elsewhere at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), Component::StepsOf<T>());
        return component;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// `T` is a component class or an interface. Null when it has none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (auto* match = component->_isDestroyed ? nullptr : dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// On itself or a descendant, depth first.
    template <class T>
    T* GetInChildren(Include include = Include::ActiveOnly) const {
        if (T* own = Get<T>()) return own;
        for (const GameObject* child : _children)
            if (T* found = child->IsFoundBy(include) ? child->GetInChildren<T>(include) : nullptr) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        Collect(found, include);
        return found;
    }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return EulerAnglesOf(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    GameObject& SetLocalPosition(Vec3 position);
    GameObject& SetLocalRotation(Quat rotation);
    GameObject& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    GameObject& SetLocalScale(Vec3 scale);
    GameObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return EulerAnglesOf(Rotation()); }
    Vec3 WorldScale() const;
    GameObject& SetPosition(Vec3 position);
    GameObject& SetRotation(Quat rotation);
    /// About one of its own axes.
    void Rotate(Vec3 localAxis, float degrees);

    Vec3 Right() const { return Rotation() * AxisX; }
    Vec3 Up() const { return Rotation() * AxisY; }
    Vec3 Forward() const { return Rotation() * AxisZ; }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    /// Differs from its last answer when the world pose may have changed.
    std::uint32_t PoseVersion() const;

private:
    friend class World;

    GameObject(std::string objectName, int instanceId) : name(std::move(objectName)), _instanceId(instanceId) {}

    bool IsFoundBy(Include include) const { return !_isDoomed && (_isActiveSelf || include == Include::Inactive); }

    template <class T>
    void Collect(std::vector<T*>& found, Include include) const {
        for (const auto& component : _components)
            if (auto* match = component->_isDestroyed ? nullptr : dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const GameObject* child : _children)
            if (child->IsFoundBy(include)) child->Collect(found, include);
    }

    void Attach(std::unique_ptr<Component> component, Component::Steps steps);
    std::vector<GameObject*>& Siblings() const;
    /// Passes the parent's state down and runs the callbacks that follow from it.
    void RefreshState();
    void InheritState(std::vector<Component*>& affected);
    void InvalidatePose();

    int _instanceId;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isDestroyed = false;
    bool _isDoomed = false;  ///< It or an ancestor is destroyed.
    bool _isKept = false;

    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = NoRotation;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isPoseStale = true;
};

}  // namespace engine

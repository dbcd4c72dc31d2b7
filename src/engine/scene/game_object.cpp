/*
 * Keeps the tree of objects: activity and destruction are passed down at once, poses are worked
 * out when read. A change of active state, parent or destruction goes through InheritState, which
 * gathers the affected components for the world to refresh. A change of the local pose marks the
 * subtree stale, and WorldMatrix rebuilds the matrices on the next read, parents first.
 */
#include "engine/scene/game_object.h"

#include "engine/core/scheduler.h"
#include "engine/scene/world.h"

#include <stdexcept>

namespace engine {
namespace {

/// An axis scaled to nothing has lost its information; 0 keeps the result finite.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return World::Get().NewObject(std::move(name), parent);
}

GameObject& GameObject::AddChild(std::string childName, Vec3 localPosition) {
    return Create(std::move(childName), this).SetLocalPosition(localPosition);
}

void GameObject::Destroy() {
    if (std::exchange(_isDestroyed, true)) return;
    // Dooms the whole subtree now, so a component in it that was never created no longer gets
    // OnCreate.
    RefreshState();
    World::Get().QueueDestruction(*this);
}

void GameObject::DestroyAfter(float gameSeconds) {
    CallAfter(this, gameSeconds, &GameObject::Destroy);
}

void GameObject::KeepAcrossLoads() {
    SetParent(nullptr);
    _isKept = true;
}

void GameObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) RefreshState();
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
    if (parent == _parent) return;
    // IsDescendantOf is true for the object itself, so this also rejects making it its own parent.
    // A cycle would send the recursive walks round without end.
    if (parent && parent->IsDescendantOf(*this)) throw std::logic_error(name + " cannot be its own ancestor");
    // The world pose must be read before the relinking, since afterwards it would be computed from
    // the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    InvalidatePose();
    // The local values are solved against the new parent: a world scale of 6 under a parent scaled
    // by 2 becomes 3.
    if (keep == Keep::WorldPose)
        SetPosition(position).SetRotation(rotation).SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale())
                                                                         : scale);
    // Comes last, so callbacks that follow from the new parent's state find the links and the pose
    // settled.
    RefreshState();
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without the object itself. Moving A of A, B, C to 2 gives B, C, A, and a
    // larger index also ends up last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsDescendantOf(ancestor));
}

GameObject* GameObject::Find(std::string_view descendantName) const {
    for (GameObject* child : _children) {
        // Skips the whole branch, as the descendants of a doomed object are doomed too.
        if (child->_isDoomed) continue;
        if (child->name == descendantName) return child;
        if (GameObject* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, Component::Steps steps) {
    // Must be set before Admit, because Refresh and IsAwaitingDestruction follow this pointer.
    component->_object = this;
    component->_steps = steps;
    World::Get().Admit(*_components.emplace_back(std::move(component)));
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return _parent ? _parent->_children : World::Get()._roots;
}

void GameObject::RefreshState() {
    auto affected = World::Get().BorrowList();
    // The flags of the whole subtree are settled before the list is handed on, so no callback
    // finds it half updated.
    InheritState(affected);
    World::Get().RefreshAll(std::move(affected));
}

void GameObject::InheritState(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && (!_parent || _parent->_isActive);
    const bool isDoomed = _isDestroyed || (_parent && _parent->_isDoomed);
    // Children depend on their parent through these two values alone, so if neither changed the
    // walk can stop here.
    if (isActive == _isActive && isDoomed == _isDoomed) return;
    _isActive = isActive;
    _isDoomed = isDoomed;
    for (const auto& component : _components) affected.push_back(component.get());
    for (GameObject* child : _children) child->InheritState(affected);
}

GameObject& GameObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) InvalidatePose();
    return *this;
}

GameObject& GameObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) InvalidatePose();
    return *this;
}

GameObject& GameObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidatePose();
    return *this;
}

Quat GameObject::Rotation() const {
    WorldMatrix();
    return _worldRotation;
}

Vec3 GameObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

GameObject& GameObject::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

GameObject& GameObject::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off
    // the left. Normalizing keeps rounding errors from building up.
    return SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

void GameObject::Rotate(Vec3 localAxis, float degrees) {
    SetLocalRotation(glm::normalize(_localRotation * AngleAxis(degrees, localAxis)));
}

const Mat4& GameObject::WorldMatrix() const {
    if (!_isPoseStale) return _worldMatrix;
    Mat4 local = glm::mat4_cast(_localRotation);
    // Scaling the columns of the rotation and filling the fourth gives translation * rotation *
    // scale without further matrix products.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    // Relies on the line above: the parent's WorldMatrix call has just brought its
    // `_worldRotation` up to date.
    _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
    _isPoseStale = false;
    // Counts rebuilds, not setter calls: several moves between two reads raise it by one.
    ++_poseVersion;
    return _worldMatrix;
}

Vec3 GameObject::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes the local pose in reverse order: position, rotation, scale. For an unrotated root at
    // 1 with scale 2, world 5 becomes (5 - 1) / 2 = 2.
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t GameObject::PoseVersion() const {
    WorldMatrix();
    return _poseVersion;
}

void GameObject::InvalidatePose() {
    // Below a stale object everything is stale already, since WorldMatrix cannot freshen a child
    // without first freshening its parent. That lets repeated moves stop here.
    if (std::exchange(_isPoseStale, true)) return;
    for (GameObject* child : _children) child->InvalidatePose();
}

}  // namespace engine

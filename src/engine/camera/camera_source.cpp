/*
 * Keeps the shared list of enabled camera sources and lets a source take its targets from a group,
 * a source on the parent object that manages its children.
 */
#include "engine/camera/camera_source.h"

#include "engine/core/immortal.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<CameraSource*>& EnabledSources() {
    return Immortal<std::vector<CameraSource*>>();
}

}  // namespace

// A source's own target comes first. Follow and look-at fall back separately, so a child may set
// one and inherit the other.
GameObject* CameraSource::FollowTarget() const {
    if (GameObject* own = follow.Get()) return own;
    const CameraSource* group = Group();
    return group ? group->follow.Get() : nullptr;
}

GameObject* CameraSource::LookAtTarget() const {
    if (GameObject* own = lookAt.Get()) return own;
    const CameraSource* group = Group();
    return group ? group->lookAt.Get() : nullptr;
}

bool CameraSource::IsManaged() const {
    return Group() != nullptr;
}

// A view of the live list: enabling or disabling a source can invalidate it, so copy it before
// running code that may do so.
std::span<CameraSource* const> CameraSource::Enabled() {
    return EnabledSources();
}

void CameraSource::OnEnable() {
    // Appending keeps the list in the order of enabling, which settles ties in priority.
    EnabledSources().push_back(this);
}

void CameraSource::OnDisable() {
    std::erase(EnabledSources(), this);
}

// Looks only at the direct parent, and does not check that the group is enabled.
CameraSource* CameraSource::Group() const {
    const GameObject* parent = Object().Parent();
    auto* group = parent ? parent->Get<CameraSource>() : nullptr;
    return group && group->ManagesChildren() ? group : nullptr;
}

}  // namespace engine

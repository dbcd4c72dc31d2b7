#pragma once

#include "engine/camera/camera_pose.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <span>

namespace engine {

/// Something that a camera brain can show: a virtual camera, or a group that picks among its children. The brain
/// shows the enabled one of highest priority; among equals, the one enabled last. The brain moves them all once a
/// frame, in the frame's camera phase, after the late updates.
class CameraSource : public Component {
public:
    int priority = 10;
    /// What it follows and looks at. A group's targets serve those of its cameras that have none.
    Ref<GameObject> follow;
    Ref<GameObject> lookAt;

    virtual CameraPose Pose() const = 0;
    /// Tells it that `target` jumped by `delta`, so that it jumps along instead of damping its way there.
    virtual void OnTargetObjectWarped(const GameObject& target, Vec3 delta) = 0;

    /// The follow target, or the group's.
    GameObject* FollowTarget() const;
    GameObject* LookAtTarget() const;
    /// True for a camera that a group on its parent object picks, which the brain leaves to that group.
    bool IsManaged() const;

    /// The enabled ones, in the order they were enabled.
    static std::span<CameraSource* const> Enabled();

protected:
    friend class CameraBrain;
    friend class StateDrivenCamera;

    virtual void Advance(float seconds) = 0;
    virtual bool ManagesChildren() const { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraSource* Group() const;
};

}  // namespace engine

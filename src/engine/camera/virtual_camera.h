#pragma once

#include "engine/camera/camera_source.h"

namespace engine {

/// The frame in which a follow offset and its damping are given.
enum class FollowBinding {
    World,           ///< World axes: the camera keeps its bearing whichever way the target turns.
    TargetRotation,  ///< The target's axes: the camera turns with it.
    TargetYaw,       ///< The target's heading alone, level whatever its pitch and roll.
};

/// A camera position that a brain can show. Its pose is its object's: it moves that object toward where its targets
/// want it, and a forced or warped pose simply moves the object.
class VirtualCamera : public CameraSource {
public:
    Vec3 followOffset{0, 5, -10};
    Vec3 followDamping{1, 1, 1};  ///< Seconds, on each axis of the binding.
    FollowBinding binding = FollowBinding::World;
    Vec3 lookAtOffset{0};        ///< In the look-at target's axes.
    float lookAtDamping = 0.5f;  ///< Seconds.
    Lens lens;

    /// Puts it there at once; damping goes on from that pose.
    void ForceCameraPosition(Vec3 position, Quat rotation);
    void OnTargetObjectWarped(const GameObject& target, Vec3 delta) override;
    CameraPose Pose() const override;

protected:
    void OnEnable() override;
    void Advance(float seconds) override;

private:
    Quat BindingFrame(const GameObject& target) const;
    Vec3 AimAt(const GameObject& target) const;

    bool _isFresh = true;  ///< The first pose after being enabled takes no damping.
};

}  // namespace engine

#pragma once

#include "engine/animation/animator.h"
#include "engine/camera/camera_blender.h"
#include "engine/camera/virtual_camera.h"

#include <string>
#include <vector>

namespace engine {

/// A group of virtual cameras, its object's children, of which a state picks the one to show: the state of an
/// animator, or one set in code when it has none. It blends from one to the next with its default blend. A state
/// that names no camera keeps the one shown; before any, the first child is shown.
class StateDrivenCamera : public CameraSource {
public:
    struct Instruction {
        std::string state;
        Ref<VirtualCamera> camera;
    };

    Ref<Animator> animatedTarget;
    std::vector<Instruction> instructions;
    CameraBlend defaultBlend{BlendStyle::EaseInOut, 0.5f};

    /// Used while there is no animated target.
    void SetState(std::string state) { _state = std::move(state); }
    std::string_view State() const;

    /// The virtual cameras of its children, in child order, shown or not.
    std::vector<VirtualCamera*> ChildCameras() const;
    CameraSource* LiveChild() const { return _blender.Live(); }
    bool IsBlending() const { return _blender.IsBlending(); }

    CameraPose Pose() const override;
    void OnTargetObjectWarped(const GameObject& target, Vec3 delta) override;

protected:
    void Advance(float seconds) override;
    bool ManagesChildren() const override { return true; }

private:
    VirtualCamera* Chosen() const;

    std::string _state;
    CameraBlender _blender;
};

}  // namespace engine

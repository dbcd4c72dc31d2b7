#pragma once

#include "engine/camera/state_driven_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "framework/camera/visual_state_machine.h"
#include "framework/data/serialized_dictionary.h"
#include "framework/registry/initializable.h"

#include <array>

namespace framework {

/// The camera states; each value is also the index of its child camera.
enum class CameraStateHelper {
    Preparing = 0,
    Start = 1,
    Game = 2,
    BeforeBonus = 3,
    Bonus = 4,
    Finish = 5,
    Special1 = 6,
    Special2 = 7,
    Special3 = 8,
};
inline constexpr int CameraStateCount = 9;
std::string_view NameOf(CameraStateHelper state);

struct AspectRatioData {
    float ratio = 0.5f;  ///< Screen width over height.
    engine::Vec3 position{0};
    float Ratio() const { return ratio; }
    engine::Vec3 Position() const { return position; }
};

struct AspectRatioValues {
    AspectRatioData aspect1{0.5f};
    AspectRatioData aspect2{9.0f / 19.0f};
    AspectRatioData aspect3{0.5f};
    AspectRatioData aspect4{0.75f};
    std::array<AspectRatioData, 4> GetAllAspectData() const { return {aspect1, aspect2, aspect3, aspect4}; }
};

/// Chooses which of the state-driven camera's children shows the game. A graph of camera states on its own object
/// follows `CurrentCameraState` and switches the state-driven camera to the child of that state, which it blends to.
class CameraManager : public engine::Component, public IInitializable, public IAIMethodClass {
public:
    std::map<CameraStateHelper, AspectRatioValues> aspectRatioValuesMap;
    int baseOrthographicSizeValue = 10;  ///< Degrees.
    float orthographicZoomFactor = 0.6f;
    /// The device's model name, for the tablet zoom.
    std::string deviceModel;

    CameraStateHelper CurrentCameraState = CameraStateHelper::Preparing;
    std::vector<engine::Ref<engine::VirtualCamera>> VirtualCameraList;

    /// The graph that the camera object's controller runs when the content gives it none: one state per camera
    /// state, entered from anywhere when its condition holds.
    static std::shared_ptr<VisualStateMachine> DefaultStateGraph();

    void Initialize() override;

    void ChangeCameraState(CameraStateHelper state) { CurrentCameraState = state; }
    void ChangeCameraStateWithAutoRatio(CameraStateHelper state);
    void SetCameraStateWithAutoFOV(CameraStateHelper state, engine::GameObject* target);
    void WarpCamera(engine::GameObject& target, CameraStateHelper state);
    engine::VirtualCamera* GetCameraByState(CameraStateHelper state) const;
    /// Throws `std::out_of_range` past the end.
    engine::VirtualCamera& FindCamera(int index) const;
    /// Throws `std::invalid_argument` when none has that name.
    engine::VirtualCamera& FindCamera(std::string_view name) const;

    void SetAllFollowTarget(engine::GameObject* target);
    void SetAllLookAtTarget(engine::GameObject* target);
    void SetFollowForSingleCamera(CameraStateHelper state, engine::GameObject* target);
    void SetAimForSingleCamera(CameraStateHelper state, engine::GameObject* target);
    void SetBothForSingleCamera(CameraStateHelper state, engine::GameObject* target);
    /// Where one state's camera sits from its follow target, in the axes of its binding.
    void SetFollowOffset(CameraStateHelper state, engine::Vec3 offset);
    /// Puts one state's camera there at once; it follows on from that pose.
    void ForceCameraPose(CameraStateHelper state, engine::Vec3 position, engine::Quat rotation);
    void ChangeEaseInOutTime(float seconds);
    void ChangeBlendType(engine::BlendStyle style, float seconds);

    /// Each stops every detour the manager runs first.
    void ChangeCameraFollowForAWhile(CameraStateHelper state, engine::GameObject* target, float betweenTime,
                                     float easeInOutTime, CameraStateHelper returnState);
    void ChangeCameraAimForAWhile(CameraStateHelper state, engine::GameObject* target, float betweenTime,
                                  float easeInOutTime, CameraStateHelper returnState);
    void ChangeCameraStateInTime(CameraStateHelper firstState, CameraStateHelper secondState, float betweenTime,
                                 engine::GameObject* target, float initialEaseInOutTime, float initialWaitTime,
                                 bool setSecondStateTarget, engine::GameObject* secondStateTarget);

    void SetCameraPosition();
    int CalculateOrthographicSize();
    /// Switches the state-driven camera to that state's child.
    void AnimatorConditionHandler(int value);

    std::string_view AIClassName() const override { return "CameraManager"; }
    const std::map<std::string, std::function<void()>, std::less<>>& AIMethods() override;
    const std::set<std::string, std::less<>>& AIMethodTags() override;

    engine::Event<> OnCameraAtNewFollowTarget;
    engine::Event<> OnCameraAtOldFollowTarget;
    engine::Event<> OnCameraAtNewAimTarget;
    engine::Event<> OnCameraAtOldAimTarget;
    engine::Event<> OnCameraAtNewState;
    engine::Event<> OnCameraAtOldState;

private:
    engine::VirtualCamera* CameraOrLog(CameraStateHelper state) const;
    engine::Task<> FollowForAWhile(CameraStateHelper state, engine::GameObject* target, float betweenTime,
                                   float easeInOutTime, CameraStateHelper returnState, bool isAim);
    engine::Task<> StateInTime(CameraStateHelper firstState, CameraStateHelper secondState, float betweenTime,
                               engine::GameObject* target, float initialEaseInOutTime, float initialWaitTime,
                               bool setSecondStateTarget, engine::GameObject* secondStateTarget);

    engine::Ref<AIController> _cameraStateController;
    engine::Ref<engine::StateDrivenCamera> StateDrivenCamera;
    std::map<std::string, std::function<void()>, std::less<>> _methods;
    std::set<std::string, std::less<>> _tags;
    bool _isInitialized = false;
};

}  // namespace framework

/*
 * Turns a requested camera state into the child camera on screen. Callers mostly just write
 * CurrentCameraState; the conditions registered in Initialize compare against it, and when the
 * controller's graph enters the matching state, its enter method calls AnimatorConditionHandler,
 * which switches the state-driven camera. A switch therefore waits for the controller's update,
 * and blend times and targets are set up before the state is written. The coroutines build timed
 * detours on the same variable and announce each arrival through events. Methods for a single
 * camera log an error and do nothing when that state has no child.
 */
#include "framework/camera/camera_manager.h"

#include "engine/core/screen.h"

#include <cmath>

namespace framework {
namespace {

using engine::GameObject;
using engine::VirtualCamera;

// Indexed by the enum's value, so the names must stay in enum order. ConditionOrder below is a
// list of states and may differ from it, as it does for Finish.
constexpr std::array<std::string_view, CameraStateCount> StateNames = {
    "Preparing", "Start", "Game", "BeforeBonus", "Bonus", "Finish", "Special1", "Special2", "Special3"};
/// The order in which the conditions are registered with the graph.
constexpr std::array ConditionOrder = {
    CameraStateHelper::Preparing, CameraStateHelper::Start,       CameraStateHelper::Game,
    CameraStateHelper::Finish,    CameraStateHelper::BeforeBonus, CameraStateHelper::Bonus,
    CameraStateHelper::Special1,  CameraStateHelper::Special2,    CameraStateHelper::Special3};
constexpr float TabletZoomFactor = 1.4f;
constexpr float DetourSettleSeconds = 0.5f;

// Gives, for example, GameStateEnter. The graph and the method table both build their names here,
// which is what makes the controller's lookup by name succeed.
std::string EnterName(CameraStateHelper state) {
    return std::string(NameOf(state)) + "StateEnter";
}

}  // namespace

// A value outside the enum's nine throws std::out_of_range from at().
std::string_view NameOf(CameraStateHelper state) {
    return StateNames.at(static_cast<std::size_t>(state));
}

// State i, condition i and the transition to it are appended in the same pass, so one number
// serves for both indices of the transition: 2 means the Game state and the Game condition.
std::shared_ptr<VisualStateMachine> CameraManager::DefaultStateGraph() {
    auto graph = std::make_shared<BaseVisualTransitions>();
    for (int i = 0; i < CameraStateCount; ++i) {
        const auto state = static_cast<CameraStateHelper>(i);
        auto node = std::make_shared<BaseState>();
        node->name = std::string(NameOf(state));
        node->methodNames = {EnterName(state)};
        // An index of 0 or more tells the controller that this slot has a method, which it then
        // finds by currentEnterName.
        node->enterMethod = 0;
        node->currentEnterName = EnterName(state);
        graph->states.push_back(node);
        graph->conditions.emplace_back(NameOf(state));
        graph->anyDefinedTransitions.push_back({node->name, i, i});
    }
    auto machine = std::make_shared<VisualStateMachine>();
    // Must equal what AIClassName returns, because AIController::OnCreate picks the component to
    // bind by comparing the two.
    machine->classRef = "CameraManager";
    machine->transitions = graph;
    return machine;
}

// Built on first use and then kept. The entries capture this manager, so the table must not be
// used by another one or outlive it.
const std::map<std::string, std::function<void()>, std::less<>>& CameraManager::AIMethods() {
    if (_methods.empty())
        for (int i = 0; i < CameraStateCount; ++i)
            _methods[EnterName(static_cast<CameraStateHelper>(i))] = [this, i] { AnimatorConditionHandler(i); };
    return _methods;
}

// The tags are the method table's own keys, so each name that passes the controller's check can
// also be called.
const std::set<std::string, std::less<>>& CameraManager::AIMethodTags() {
    if (_tags.empty())
        for (const auto& [name, method] : AIMethods()) _tags.insert(name);
    return _tags;
}

void CameraManager::Initialize() {
    if (_isInitialized) return;
    StateDrivenCamera = Object().Get<engine::StateDrivenCamera>();
    _cameraStateController = Object().Get<AIController>();
    if (_cameraStateController) {
        // The conditions go in before InitAI, which copies them into the transitions; one set
        // afterwards would not reach the transitions already built.
        for (const CameraStateHelper state : ConditionOrder)
            _cameraStateController->SetConditionParameter(std::string(NameOf(state)),
                                                          [this, state] { return CurrentCameraState == state; });
        _cameraStateController->InitAI();
        _cameraStateController->AIEnabled = true;
    }
    if (StateDrivenCamera) {
        // The children's order matters: a child's position in this list is the number of the
        // camera state that shows it, so reordering the children changes which camera a state
        // gets.
        for (VirtualCamera* camera : StateDrivenCamera->ChildCameras()) VirtualCameraList.emplace_back(camera);
        // Each camera state shows the child of its number unless the content says otherwise.
        if (StateDrivenCamera->instructions.empty())
            for (std::size_t i = 0; i < VirtualCameraList.size() && i < StateNames.size(); ++i)
                StateDrivenCamera->instructions.push_back({std::string(StateNames[i]), VirtualCameraList[i]});
    }
    _isInitialized = true;
}

void CameraManager::AnimatorConditionHandler(int value) {
    // The range test comes before the cast, so a stray number is ignored and does not make NameOf
    // throw.
    if (StateDrivenCamera && value >= 0 && value < CameraStateCount)
        StateDrivenCamera->SetState(std::string(NameOf(static_cast<CameraStateHelper>(value))));
}

VirtualCamera* CameraManager::GetCameraByState(CameraStateHelper state) const {
    // A negative value becomes a huge unsigned index here, so the single comparison below rejects
    // both ends.
    const auto index = static_cast<std::size_t>(state);
    return index < VirtualCameraList.size() ? VirtualCameraList[index].Get() : nullptr;
}

VirtualCamera* CameraManager::CameraOrLog(CameraStateHelper state) const {
    VirtualCamera* camera = GetCameraByState(state);
    if (!camera) engine::Log::Error("Camera did not found");
    return camera;
}

VirtualCamera& CameraManager::FindCamera(int index) const {
    // An entry whose reference is empty is reported in the same way as an index outside the list.
    if (index < 0 || index >= static_cast<int>(VirtualCameraList.size()) || !VirtualCameraList[index])
        throw std::out_of_range(fmt::format("Camera list doesn't contain an item with this index: {} !", index));
    return *VirtualCameraList[static_cast<std::size_t>(index)];
}

VirtualCamera& CameraManager::FindCamera(std::string_view name) const {
    // The first match in list order wins when several cameras share a name.
    for (const auto& camera : VirtualCameraList)
        if (camera && camera->Object().name == name) return *camera;
    throw std::invalid_argument("Camera list doesn't contain an item with this name: " + std::string(name) + " !");
}

void CameraManager::ChangeCameraStateWithAutoRatio(CameraStateHelper state) {
    // The state is written first because SetCameraPosition reads it to choose both the camera and
    // its set of positions.
    CurrentCameraState = state;
    SetCameraPosition();
}

// The state changes even when it has no camera; only the lens and the target are then skipped. A
// null target keeps the camera's present follow target, whereas the single-camera setters store
// null.
void CameraManager::SetCameraStateWithAutoFOV(CameraStateHelper state, GameObject* target) {
    CurrentCameraState = state;
    VirtualCamera* camera = CameraOrLog(state);
    if (!camera) return;
    camera->lens.orthographicSize = static_cast<float>(CalculateOrthographicSize());
    if (target) camera->follow = target;
}

void CameraManager::WarpCamera(GameObject& target, CameraStateHelper state) {
    // A blend time of 0 makes the switch a cut. It remains in force until another call changes it.
    ChangeEaseInOutTime(0);
    VirtualCamera* camera = CameraOrLog(CurrentCameraState);
    if (!camera) return;
    // Five units back along the world z axis: a target at (3, 1, 0) gives a camera position of (3,
    // 1, -5).
    const engine::Vec3 goal = target.Position() + engine::Vec3(0, 0, -5);
    const auto warp = [&] {
        camera->Object().SetPosition(goal);
        camera->OnTargetObjectWarped(target, target.Position() - camera->Object().Position());
    };
    warp();
    CurrentCameraState = state;
    warp();
}

// Sets the target on the parent state-driven camera and leaves the children's own follow targets
// as they are.
void CameraManager::SetAllFollowTarget(GameObject* target) {
    if (StateDrivenCamera) StateDrivenCamera->follow = target;
}

void CameraManager::SetAllLookAtTarget(GameObject* target) {
    if (StateDrivenCamera) StateDrivenCamera->lookAt = target;
}

void CameraManager::SetFollowForSingleCamera(CameraStateHelper state, GameObject* target) {
    if (VirtualCamera* camera = CameraOrLog(state)) camera->follow = target;
}

void CameraManager::SetAimForSingleCamera(CameraStateHelper state, GameObject* target) {
    if (VirtualCamera* camera = CameraOrLog(state)) camera->lookAt = target;
}

void CameraManager::SetBothForSingleCamera(CameraStateHelper state, GameObject* target) {
    if (VirtualCamera* camera = CameraOrLog(state)) {
        camera->follow = target;
        camera->lookAt = target;
    }
}

void CameraManager::SetFollowOffset(CameraStateHelper state, engine::Vec3 offset) {
    if (VirtualCamera* camera = CameraOrLog(state)) camera->followOffset = offset;
}

void CameraManager::ForceCameraPose(CameraStateHelper state, engine::Vec3 position, engine::Quat rotation) {
    if (VirtualCamera* camera = CameraOrLog(state)) camera->ForceCameraPosition(position, rotation);
}

// Keeps the blend's style and changes only its length; ChangeBlendType replaces both.
void CameraManager::ChangeEaseInOutTime(float seconds) {
    if (StateDrivenCamera) StateDrivenCamera->defaultBlend.seconds = seconds;
}

void CameraManager::ChangeBlendType(engine::BlendStyle style, float seconds) {
    if (StateDrivenCamera) StateDrivenCamera->defaultBlend = {style, seconds};
}

void CameraManager::ChangeCameraFollowForAWhile(CameraStateHelper state, GameObject* target, float betweenTime,
                                                float easeInOutTime, CameraStateHelper returnState) {
    StopRoutines();
    FollowForAWhile(state, target, betweenTime, easeInOutTime, returnState, false);
}

void CameraManager::ChangeCameraAimForAWhile(CameraStateHelper state, GameObject* target, float betweenTime,
                                             float easeInOutTime, CameraStateHelper returnState) {
    StopRoutines();
    FollowForAWhile(state, target, betweenTime, easeInOutTime, returnState, true);
}

// Runs blend, hold, blend back. With easeInOutTime 1 and betweenTime 2, the arrival events come at
// 1 s, the return state is set at 3 s and the return events come at 4 s. The detour camera keeps
// the target it was given.
engine::Task<> CameraManager::FollowForAWhile(CameraStateHelper state, GameObject* target, float betweenTime,
                                              float easeInOutTime, CameraStateHelper returnState, bool isAim) {
    // Read before the detour overwrites it, so that the last step can put it back.
    const float rememberedBlend = StateDrivenCamera ? StateDrivenCamera->defaultBlend.seconds : 0;
    if (isAim)
        SetAimForSingleCamera(state, target);
    else
        SetFollowForSingleCamera(state, target);
    // Set before the state is written, so that the switch already uses this blend time.
    ChangeEaseInOutTime(easeInOutTime);
    CurrentCameraState = state;
    co_await engine::Seconds(easeInOutTime);
    // Listeners may rely on the order: an aim detour reports the state before the target, a follow
    // detour the target before the state. The return events below keep the same order.
    if (isAim) {
        OnCameraAtNewState.Raise();
        OnCameraAtNewAimTarget.Raise();
    } else {
        OnCameraAtNewFollowTarget.Raise();
        OnCameraAtNewState.Raise();
    }
    co_await engine::Seconds(betweenTime);
    CurrentCameraState = returnState;
    co_await engine::Seconds(easeInOutTime);
    if (isAim) {
        OnCameraAtOldState.Raise();
        OnCameraAtOldAimTarget.Raise();
    } else {
        OnCameraAtOldFollowTarget.Raise();
        OnCameraAtOldState.Raise();
    }
    // Restored only after the way back has had its blend time. A blend time set by a listener of
    // the return events is overwritten here.
    ChangeEaseInOutTime(rememberedBlend);
}

void CameraManager::ChangeCameraStateInTime(CameraStateHelper firstState, CameraStateHelper secondState,
                                            float betweenTime, GameObject* target, float initialEaseInOutTime,
                                            float initialWaitTime, bool setSecondStateTarget,
                                            GameObject* secondStateTarget) {
    StateInTime(firstState, secondState, betweenTime, target, initialEaseInOutTime, initialWaitTime,
                setSecondStateTarget, secondStateTarget);
}

// With a wait of 1, an ease of 0.5 and a betweenTime of 2, the first state is set at 1 s and
// reported at 1.5 s, the second is set at 3.5 s and the return is reported at 4.5 s, which
// includes the extra settling half second.
engine::Task<> CameraManager::StateInTime(CameraStateHelper firstState, CameraStateHelper secondState,
                                          float betweenTime, GameObject* target, float initialEaseInOutTime,
                                          float initialWaitTime, bool setSecondStateTarget,
                                          GameObject* secondStateTarget) {
    SetBothForSingleCamera(firstState, target);
    ChangeEaseInOutTime(initialEaseInOutTime);
    co_await engine::Seconds(initialWaitTime);
    CurrentCameraState = firstState;
    co_await engine::Seconds(initialEaseInOutTime);
    // The flag is separate from the pointer so that a caller can clear the second camera's
    // targets: true with null stores null, while false leaves them alone. This happens while the
    // first camera is still the requested one.
    if (setSecondStateTarget) SetBothForSingleCamera(secondState, secondStateTarget);
    OnCameraAtNewState.Raise();
    co_await engine::Seconds(betweenTime);
    CurrentCameraState = secondState;
    co_await engine::Seconds(initialEaseInOutTime);
    co_await engine::Seconds(DetourSettleSeconds);
    OnCameraAtOldState.Raise();
}

void CameraManager::SetCameraPosition() {
    VirtualCamera* camera = CameraOrLog(CurrentCameraState);
    if (!camera) return;
    const auto values = aspectRatioValuesMap.find(CurrentCameraState);
    // A state without an entry in the map keeps its camera where it is.
    if (values == aspectRatioValuesMap.end()) return;
    const float aspect = engine::Screen::Aspect();
    // GetAllAspectData returns a copy, so it is held in a local: nearest points into it until the
    // position is read.
    const auto all = values->second.GetAllAspectData();
    const AspectRatioData* nearest = &all[0];
    for (const AspectRatioData& entry : all)
        if (std::abs(entry.ratio - aspect) < std::abs(nearest->ratio - aspect)) nearest = &entry;
    camera->Object().SetPosition(nearest->position);
}

int CameraManager::CalculateOrthographicSize() {
    // This writes the public field, so on a tablet the content's factor is replaced for later
    // calls too.
    if (!deviceModel.starts_with("iPhone") && deviceModel.starts_with("iPad"))
        orthographicZoomFactor = TabletZoomFactor;
    const double a = std::tan(baseOrthographicSizeValue * 0.5 * engine::Pi / 180.0);
    // Converts the half angle by the screen's height over width. Base 10 on 1080 by 1920 with
    // factor 0.6 gives about 8.84 degrees, then 5.30, and returns 5. Starting from the double a
    // keeps the division from being done in integers.
    const double angle =
        std::atan(a * engine::Screen::Height() / engine::Screen::Width()) * 180.0 / engine::Pi * orthographicZoomFactor;
    // The fraction is cut off before the clamp, so 9.9 becomes 9 and anything below 5 becomes 5.
    return std::clamp(static_cast<int>(angle), 5, 100);
}

}  // namespace framework

#include "content/scene/camera_rig.h"

#include "content/scene/road_framing.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/registry/singleton.h"
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/player/player_presentation.h"
#include "gameplay/rails/player_physic_handler.h"

#include <array>

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;
using framework::CameraStateHelper;

/// How a camera stands off as the ball grows.
enum class StandOff {
    Fixed,  ///< As its framing says.
    Road,   ///< Far enough to keep the ball whole at either edge of the road it rides.
    Ball,   ///< Far enough to keep a large ball whole where it stands.
};

/// How one camera state frames the ball. Offsets are metres in the target's heading; damping is seconds.
struct Framing {
    Vec3 offset;
    Vec3 damping;
    Vec3 lookAhead;  ///< Metres in the target's axes that the camera looks at.
    float fieldOfView;
    StandOff standOff;
};

// Short damping along the road keeps the ball at one place on screen however fast it runs; the looser sideways
// damping lets the road swing a little under it on a swerve, which reads as speed.
constexpr std::array<Framing, framework::CameraStateCount> Framings = {{
    // Preparing: a calm look down the road.
    {{0, 9, -12}, {0.6f, 0.6f, 0.6f}, {0, 0, 6}, 56, StandOff::Fixed},
    // Start: close behind the ball, waiting for the tap.
    {{0, 6, -8.5f}, {0.5f, 0.5f, 0.5f}, {0, 0.5f, 2.5f}, 54, StandOff::Fixed},
    // Game: the run.
    {{0, 7.5f, -10.5f}, {0.45f, 0.3f, 0.12f}, {0, 0, 7}, 58, StandOff::Road},
    // BeforeBonus: backs off to show what comes.
    {{0, 9, -12.5f}, {0.5f, 0.4f, 0.2f}, {0, 0, 9}, 60, StandOff::Road},
    // Bonus: high and wide over the walls.
    {{0, 11, -15}, {0.6f, 0.4f, 0.2f}, {0, 0, 12}, 62, StandOff::Road},
    // Finish: round to the side of the ball.
    {{5, 4.5f, -7}, {0.8f, 0.8f, 0.8f}, {0, 1, 0}, 52, StandOff::Ball},
    // Special1: the ball face on, for the store.
    {{0, 2.5f, 6.5f}, {0.4f, 0.4f, 0.4f}, {0, 1, 0}, 45, StandOff::Fixed},
    // Special2: the bonus stage's own track.
    {{0, 10, -14}, {0.5f, 0.4f, 0.15f}, {0, 0, 10}, 62, StandOff::Road},
    // Special3: from above.
    {{0, 16, -5}, {0.8f, 0.8f, 0.8f}, {0, 0, 3}, 58, StandOff::Fixed},
}};

constexpr float FarClip = 400;  ///< Metres.
/// The farthest a camera backs off, as a multiple of its follow offset.
constexpr float FarthestDistance = 2.2f;
/// Metres: the largest ball that a camera which stands off by the ball holds whole as its framing stands.
constexpr float FramedRadius = 0.9f;
/// Seconds: a camera backs off briskly, so that a ball that grows at a bite or a road that widens stays in view, and
/// closes in again at leisure.
constexpr float BackOffDamping = 0.25f;
constexpr float CloseInDamping = 0.8f;

}  // namespace

void AddCameraRig(GameObject& root) {
    GameObject& main = root.AddChild("MainCamera", {0, 8, -10});
    auto& camera = main.Add<engine::Camera>();
    camera.isMain = true;
    camera.farClip = FarClip;
    main.Add<engine::CameraBrain>().defaultBlend = {engine::BlendStyle::EaseInOut, 1};

    GameObject& rig = root.AddChild("Cameras");
    auto& group = rig.Add<engine::StateDrivenCamera>();
    group.defaultBlend = {engine::BlendStyle::EaseInOut, 0.8f};
    for (int i = 0; i < framework::CameraStateCount; ++i) {
        const Framing& framing = Framings[static_cast<std::size_t>(i)];
        GameObject& child = rig.AddChild(std::string(framework::NameOf(static_cast<CameraStateHelper>(i))));
        auto& virtualCamera = child.Add<engine::VirtualCamera>();
        virtualCamera.binding = engine::FollowBinding::TargetYaw;
        virtualCamera.followOffset = framing.offset;
        virtualCamera.followDamping = framing.damping;
        virtualCamera.lookAtOffset = framing.lookAhead;
        virtualCamera.lookAtDamping = 0.2f;
        virtualCamera.lens.fieldOfView = framing.fieldOfView;
        virtualCamera.lens.farClip = FarClip;
    }
    rig.Add<framework::AIController>().stateMachine = framework::CameraManager::DefaultStateGraph();
    rig.Add<framework::CameraManager>();
    rig.Add<CameraDirector>();
}

void CameraDirector::OnStart() {
    if (auto* state = framework::GameStateHandler::Instance())
        state->OnGameStateChanged.Subscribe(this, &CameraDirector::FollowGameState);
}

namespace {

/// What the cameras look ahead of: the ball's holder rides the road without rolling, so looking ahead of it looks down
/// the road; on the rails the holder stays behind, and the sample that tracks the road beside the ball takes its place.
GameObject* LookAtOf(const gameplay::PlayerManager& ball, GameObject* target) {
    const auto* physics = ball.Object().Get<gameplay::PlayerPhysicHandler>();
    if (physics && physics->InPhysicMode() && physics->SampleFollower()) return physics->SampleFollower();
    return ball.FollowerParent() ? ball.FollowerParent() : target;
}

}  // namespace

void CameraDirector::OnLateUpdate() {
    Aim();
    FitToBall();
}

void CameraDirector::Aim() {
    const gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance();
    GameObject* target = ball ? ball->CameraTarget() : nullptr;
    GameObject* lookAt = ball ? LookAtOf(*ball, target) : nullptr;
    if (target == _target.Get() && lookAt == _lookAt.Get()) return;
    _lookAt = lookAt ? engine::Ref<GameObject>(*lookAt) : engine::Ref<GameObject>();
    auto* cameras = framework::Singleton::Get<framework::CameraManager>();
    if (!cameras) return;
    cameras->SetAllLookAtTarget(lookAt);
    if (target == _target.Get()) return;
    _target = target ? engine::Ref<GameObject>(*target) : engine::Ref<GameObject>();
    cameras->SetAllFollowTarget(target);
    // The finish looks round at the ball itself: where it stops, at the stage's edge or on a podium, the camera
    // target and the road's centre may be metres away. Its model's holder, which jumps onto the podium, never rolls.
    GameObject* own = ball ? &ball->Object() : nullptr;
    if (ball && ball->playerAnimation && ball->playerAnimation->animationRoot)
        own = ball->playerAnimation->animationRoot.Get();
    cameras->SetFollowForSingleCamera(CameraStateHelper::Finish, own);
    cameras->SetAimForSingleCamera(CameraStateHelper::Finish, own);
    if (target && cameras->CurrentCameraState == CameraStateHelper::Preparing)
        cameras->ChangeCameraState(CameraStateHelper::Start);
}

namespace {

/// The ball and its number at the edges of the road it rides now.
FramedBall FramedBallOf(const gameplay::PlayerManager& ball) {
    FramedBall framed;
    framed.roadBound = ball.playerController ? ball.playerController->XBound() : 0;
    framed.targetBound = ball.cameraTargetController ? ball.cameraTargetController->XBound() : 0;
    framed.targetBound = std::min(framed.targetBound, framed.roadBound);
    framed.ballX = ball.Object().LocalPosition().x;
    if (const GameObject* target = ball.CameraTarget()) framed.targetX = target->LocalPosition().x;
    if (const gameplay::BallScaleHandler* scale = ball.ScaleHandler()) framed.radius = scale->CurrentScale();
    if (const engine::WorldText* label = ball.numberLevelTextHolder.Get()) {
        const GameObject& object = label->Object();
        framed.labelHalfWidth = label->Layout().size.x / 2 * object.WorldScale().x;
        framed.labelHeight = object.Position().y - ball.Object().Position().y;
    }
    return framed;
}

}  // namespace

void CameraDirector::FitToBall() {
    const gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance();
    auto* cameras = framework::Singleton::Get<framework::CameraManager>();
    const engine::Camera* screen = engine::Camera::Main();
    if (!ball || !cameras || !screen) return;
    const FramedBall framed = FramedBallOf(*ball);
    for (int i = 0; i < framework::CameraStateCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const Framing& framing = Framings[index];
        engine::VirtualCamera* camera = cameras->GetCameraByState(static_cast<CameraStateHelper>(i));
        if (framing.standOff == StandOff::Fixed || !camera) continue;
        const float wanted = framing.standOff == StandOff::Road
                                 ? FittingDistance({framing.offset, framing.lookAhead, framing.fieldOfView},
                                                   screen->Aspect(), framed, FarthestDistance)
                                 : std::max(1.0f, framed.radius / FramedRadius);
        float& distance = _distances[index];
        const float damping = wanted > distance ? BackOffDamping : CloseInDamping;
        distance = distance == 0 ? wanted : wanted - engine::Damped(wanted - distance, damping, engine::Time::Delta());
        camera->followOffset = framing.offset * distance;
        camera->lookAtOffset = framing.lookAhead * distance;
    }
}

void CameraDirector::FollowGameState(framework::GameState state) {
    auto* cameras = framework::Singleton::Get<framework::CameraManager>();
    if (!cameras) return;
    switch (state) {
    case framework::GameState::Init: cameras->ChangeCameraState(CameraStateHelper::Start); break;
    case framework::GameState::InGame: cameras->ChangeCameraState(CameraStateHelper::Game); break;
    case framework::GameState::Bonus:
        // The bonus stage may have picked its own track camera just before; that one stays.
        if (cameras->CurrentCameraState != CameraStateHelper::Special2)
            cameras->ChangeCameraState(CameraStateHelper::Bonus);
        break;
    case framework::GameState::Finished: cameras->ChangeCameraState(CameraStateHelper::Finish); break;
    case framework::GameState::Store: cameras->ChangeCameraState(CameraStateHelper::Special1); break;
    case framework::GameState::Paused: break;
    }
}

}  // namespace content

/*
 * Assembles the game objects for the player's ball, the enemy balls and the gems, and wires their
 * components to each other. In both kinds of ball the model is a child of the ball: the model
 * rolls and is scaled, while label and shadow hang beside it and do not turn with it. Components
 * are created before those that refer to them, so the order of the `Add` calls matters. Meshes and
 * materials kept in function statics are shared between objects, so changing one at run time
 * changes each user of it.
 */
#include "content/balls/ball_templates.h"

#include "content/balls/contact_shadow.h"
#include "content/balls/looks.h"
#include "content/scene/spin.h"
#include "content/sounds/game_sounds.h"
#include "content/store/ball_cosmetics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline_positioner.h"
#include "gameplay/collectables/collectable_controller.h"
#include "gameplay/effects/particle_manager.h"
#include "gameplay/obstacles/breakables.h"
#include "gameplay/player/player_camera_target_setter.h"
#include "gameplay/player/player_presentation.h"
#include "gameplay/rails/player_physic_handler.h"
#include "gameplay/road/road_manager.h"

#include <fmt/format.h>

namespace content {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Ref;
using engine::SphereCollider;

constexpr float BallEdgeMargin = 0.6f;  ///< Metres kept between the smallest ball and the road's edge.
constexpr float PlayerLabelSize = 1.1f;
constexpr float EnemyLabelSize = 0.9f;
constexpr float GemLabelSize = 0.8f;
constexpr float EnemyApproachMetres = 28;
constexpr float EnemyCrawlSpeed = 2;  ///< Metres per second before the player is near.
constexpr float GemHeight = 0.9f;
constexpr float EnemyMoveSpeed = 5;  ///< Metres per second: slow enough for the player to catch up.

/// The enemies' tuning asset.
std::shared_ptr<gameplay::BallSettings> EnemySettings() {
    // Made on the first call and then shared by the enemies, so a change to it reaches all of
    // them.
    static const auto settings = [] {
        auto made = std::make_shared<gameplay::BallSettings>();
        made->ballMoveSpeed = EnemyMoveSpeed;
        made->ballTurnSpeed = EnemyMoveSpeed;
        return made;
    }();
    return settings;
}

MeshRenderer& AddModel(GameObject& object, std::shared_ptr<const engine::Mesh> mesh,
                       std::shared_ptr<engine::Material> material) {
    return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

void AddContactShadow(GameObject& ball) {
    // Lifted 3 cm so that it does not lie in the same plane as the road and flicker.
    GameObject& shadow = ball.AddChild("ContactShadow", {0, 0.03f, 0});
    AddModel(shadow, ContactShadowMesh(), ContactShadowMaterial()).castsShadows = false;
    shadow.Add<ContactShadow>();
}

/// The bubble around a ball that carries shields into the bonus stage; the player manager shows it and scales it
/// with the ball.
GameObject& AddShieldField(GameObject& ball) {
    constexpr float Reach = 1.3f;  ///< Of the ball's radius.
    // Built once, with a radius of 1.3 for a ball of radius 1.
    static const auto mesh = std::make_shared<const engine::Mesh>(engine::MakeSphere(Reach, 40, 20));
    static const auto material = [] {
        auto made = GlossyMaterial("Shield field", engine::Color::Hex(0x8FE7FF, 0.32f));
        made->MakeTransparent();
        return made;
    }();
    // At the centre of a ball of radius 1, which the player manager moves out with the ball's size.
    GameObject& field = ball.AddChild("ShieldField", {0, 1, 0});
    AddModel(field, mesh, material).castsShadows = false;
    field.SetActive(false);
    return field;
}

std::shared_ptr<engine::Material> BallMaterial() {
    // One white material serves both the player's and the enemies' balls; their colours come from
    // the meshes.
    static const auto material = GlossyMaterial("Ball", engine::White);
    return material;
}

/// Moves `moved` sideways within ±`bound` metres of its parent's centre line under the finger.
framework::HorizontalSwerveInputController& AddSwerve(GameObject& moved, GameObject& parent, float bound) {
    auto& swerve = moved.Add<framework::HorizontalSwerveInputController>();
    swerve.targetTransform = moved;
    swerve.parentTransform = parent;
    swerve.xBound = bound;
    return swerve;
}

/// The parts every ball shares: its size from its number and its roll along its follower.
gameplay::BallLocomotion& AddBallComponents(GameObject& ball, GameObject& model, GameObject& label,
                                            SphereCollider& collider) {
    auto& scale = ball.Add<gameplay::BallScaleHandler>();
    // The handler gets the collider, the model and the label together, so that all three can
    // follow the ball's number.
    scale.collider = collider;
    scale.targetTransform = model;
    scale.levelTextHolder = label;
    auto& locomotion = ball.Add<gameplay::BallLocomotion>();
    // Both roll and bump act on the model, which leaves the ball object itself upright.
    locomotion.targetTransform = model;
    locomotion.bumpTransform = model;
    ball.Add<gameplay::BallManager>();
    return locomotion;
}

}  // namespace

float SwerveBound(float roadWidth) {
    // A road 8 metres wide gives 4 - 0.6 = 3.4 metres to either side. A road of 2 metres would
    // give 0.4, so the floor of 0.5 applies and the ball can still be steered.
    return std::max(roadWidth / 2 - BallEdgeMargin, 0.5f);
}

engine::WorldText& AddLabel(GameObject& object, float size) {
    auto& label = object.Add<engine::WorldText>();
    label.size = size;
    label.color = palette::Label;
    // The outline grows with the text: size 1.1 gets a width of 0.132.
    label.outlineWidth = size * 0.12f;
    label.outlineColor = palette::Outline;
    return label;
}

engine::Template<gameplay::PlayerManager> PlayerBallTemplate(float xBound, int startNumber) {
    // The bound and the number are captured by value, because the template may run long after this
    // function has returned.
    return [xBound, startNumber](GameObject& root) -> gameplay::PlayerManager& {
        root.name = "PlayerParent";
        GameObject& ball = root.AddChild("Player");
        // A level of its own between ball and model, so that the player's animation can move the
        // model without disturbing its roll.
        GameObject& animationRoot = ball.AddChild("AnimationRoot");
        GameObject& model = animationRoot.AddChild("Model");
        AddModel(model, PatternedBall(palette::Player, engine::Color::Hex(0xFFFFFF)), BallMaterial());
        GameObject& labelRoot = ball.AddChild("LabelRoot");
        GameObject& labelObject = labelRoot.AddChild("Label");
        auto& label = AddLabel(labelObject, PlayerLabelSize);
        // The player's own number is drawn over everything, last of all labels: a gate, a smashed wall's cubes or a
        // nearer label passing in front never hide it.
        label.depthTest = false;
        auto& pop = labelObject.Add<gameplay::LevelTextHolder>();
        GameObject& target = root.AddChild("CameraTarget");

        auto& body = ball.Add<engine::Rigidbody>();
        // The body is moved by code, not by forces or gravity, until something switches it over.
        body.isKinematic = true;
        body.useGravity = false;
        // The model rolls; the body, whose sphere sits above its origin, must not tip over on the rails.
        body.constraints = engine::Freeze::Rotation;
        // The ball carries two spheres. The trigger is active from the start and detects contact
        // without blocking; the solid one starts disabled, and both go to the physics handler.
        auto& trigger = ball.Add<SphereCollider>();
        trigger.isTrigger = true;
        auto& solid = ball.Add<SphereCollider>();
        solid.SetEnabled(false);

        // Ball and camera target each have their own swerve controller under the same root, so one
        // finger moves both, but each within its own bound.
        auto& swerve = AddSwerve(ball, root, xBound);
        auto& targetSwerve = AddSwerve(target, root, gameplay::RoadManager::CameraTargetBound);

        auto& locomotion = AddBallComponents(ball, model, labelObject, trigger);
        locomotion.isPlayer = true;
        // `AddBallComponents` knows only the trigger, so the solid sphere is added here to be
        // sized along with it. The handler must exist by now, as the result of `Get` is used
        // unchecked.
        ball.Get<gameplay::BallScaleHandler>()->extraSphereColliders = {Ref<SphereCollider>(solid)};

        ball.Add<gameplay::BreakableActor>();  // The ball shatters glass and bursts breakable walls.
        auto& physics = ball.Add<gameplay::PlayerPhysicHandler>();
        physics.mRigidbody = body;
        physics.collisionSphere = solid;
        physics.triggerSphere = trigger;
        physics.cameraTarget = target;
        physics.ballLocomotion = locomotion;
        physics.playerController = swerve;
        physics.cameraTargetController = targetSwerve;

        auto& setter = target.Add<gameplay::PlayerCameraTargetSetter>();
        auto& player = ball.Add<gameplay::PlayerManager>();
        player.startNumberLevel = startNumber;
        player.numberLevelTextHolder = label;
        player.playerController = swerve;
        player.cameraTargetController = targetSwerve;
        player.levelTextHolder = pop;
        player.cameraTarget = target;
        player.cameraTargetSetter = setter;
        player.playerAnimation = ball.Add<gameplay::PlayerAnimation>();
        player.playerAnimation->animationRoot = animationRoot;
        player.playerShieldField = AddShieldField(ball);
        // The bonus trigger sits on a child object, which keeps its contacts apart from those of
        // the ball's own spheres.
        GameObject& bonusObject = ball.AddChild("BonusCollider");
        auto& bonusSphere = bonusObject.Add<SphereCollider>();
        bonusSphere.isTrigger = true;
        auto& bonus = bonusObject.Add<gameplay::PlayerBonusCollision>();
        bonus.bonusCollisionCollider = bonusSphere;
        bonus.playerManager = player;
        AddContactShadow(ball);
        auto& particles = ball.Add<gameplay::ParticleManager>();
        ball.Add<BallSounds>();
        // Comes last because it needs the model, the animation root and the particle manager.
        AddCosmeticViews(ball, animationRoot, model, particles);
        return player;
    };
}

// Builds the enemy below a root that carries the spline follower, and returns the component on the
// child `Ball`, not on the root.
gameplay::EnemyBase& BuildEnemyBall(GameObject& root, engine::Spline& ownRoad, int number, int damage, bool crawls) {
    root.name = fmt::format("Enemy {}", number);
    auto& follower = root.Add<engine::SplineFollower>();
    follower.spline = ownRoad;
    // The follower does not advance by itself at first; detector, locomotion and enemy all hold a
    // reference to it.
    follower.follow = false;
    GameObject& ball = root.AddChild("Ball");
    GameObject& model = ball.AddChild("Model");
    // Two complete looks hang below the model, spiked red and patterned green, and the label has a
    // background object for each. The enemy starts out green, and `EnemyBase` gets all four
    // objects so that it can swap them.
    GameObject& red = model.AddChild("Red");
    AddModel(red, SpikedBall(palette::Danger, engine::Color::Hex(0x7A1020)), BallMaterial());
    GameObject& green = model.AddChild("Green");
    AddModel(green, PatternedBall(palette::Edible, engine::Color::Hex(0xE9FFE9)), BallMaterial());
    red.SetActive(false);
    GameObject& labelObject = ball.AddChild("Label");
    auto& label = AddLabel(labelObject, EnemyLabelSize);
    GameObject& redBg = labelObject.AddChild("RedBg");
    GameObject& greenBg = labelObject.AddChild("GreenBg");
    redBg.SetActive(false);

    auto& trigger = ball.Add<SphereCollider>();
    trigger.isTrigger = true;
    auto& detector = ball.Add<gameplay::PlayerDetector>();
    detector.follower = follower;
    // Measured in metres: the detector is set to respond when the player is within 28.
    detector.distanceToEnable = EnemyApproachMetres;
    auto& locomotion = AddBallComponents(ball, model, labelObject, trigger);
    locomotion.ballSettings = EnemySettings();
    locomotion.splineFollower = follower;
    // Decides what happens before that: with `crawls` the enemy is set to creep at 2 metres per
    // second.
    locomotion.stayOnStart = crawls;
    locomotion.staySpeed = EnemyCrawlSpeed;
    auto& enemy = ball.Add<gameplay::EnemyBase>();
    enemy.numberLevel = number;
    enemy.damageAmount = damage;
    enemy.numberLevelTextHolder = label;
    enemy.follower = follower;
    enemy.playerDetector = detector;
    enemy.redSphere = red;
    enemy.greenSphere = green;
    enemy.redTextBg = redBg;
    enemy.greenTextBg = greenBg;
    AddContactShadow(ball);
    return enemy;
}

// Places a gem `metres` along the road and `side` metres off its line. Returns the root, which
// holds the trigger and the collectable.
GameObject& BuildGem(GameObject& root, engine::Spline& road, double metres, float side, int amount, bool forSideRoad) {
    root.name = fmt::format("Gem +{}", amount);
    auto& positioner = root.Add<engine::SplinePositioner>();
    positioner.spline = road;
    positioner.placement = engine::SplinePlacement::Distance;
    positioner.motionOffset = {side, 0};
    // Called after spline, placement mode and offset are set, so that the distance is read along
    // the right road.
    positioner.SetDistance(metres);
    GameObject& model = root.AddChild("Model", {0, GemHeight, 0});
    static const auto gemMaterial = GlossyMaterial("Gem", engine::White);
    AddModel(model, GemMesh(), gemMaterial);
    // Only the model spins; the label is its sibling and stays still, 0.9 + 1.3 = 2.2 metres above
    // the road.
    model.Add<Spin>();
    GameObject& labelObject = root.AddChild("Label", {0, GemHeight + 1.3f, 0});
    AddLabel(labelObject, GemLabelSize).text = fmt::format("+{}", amount);
    auto& trigger = root.Add<SphereCollider>();
    trigger.isTrigger = true;
    // Centre height and radius are both 0.9, so the sphere reaches from the road's surface up to
    // 1.8 metres.
    trigger.radius = 0.9f;
    trigger.center = {0, GemHeight, 0};
    auto& detector = root.Add<gameplay::PlayerDetector>();
    detector.positioner = positioner;
    auto& gem = root.Add<gameplay::CollectableController>();
    gem.amount = amount;
    gem.forSideRoad = forSideRoad;
    gem.playerDetector = detector;
    return root;
}

}  // namespace content

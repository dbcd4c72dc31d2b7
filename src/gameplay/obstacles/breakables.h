#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "framework/helpers/live_objects.h"

#include <vector>

namespace gameplay {

/// What may break glass and breakable walls, with the push it gives the shards.
class BreakableActor : public engine::Component, public framework::IHalvexObject {
public:
    float ExplosionForce = 15;  ///< Metres per second at the centre.
    float ExplosionRadius = 7;  ///< Metres.

    int InstanceID() const override { return Object().InstanceId(); }

private:
    void OnEnable() override { framework::HalvexObjectHelper::AddObj<BreakableActor>(*this); }
    void OnDisable() override { framework::HalvexObjectHelper::RemoveObj<BreakableActor>(*this); }
};

/// Glass: a whole pane that a registered breakable actor shatters into shards flying ahead of it.
class BreakableController : public engine::Component {
public:
    static constexpr double ShardSeconds = 1;  ///< Game seconds the shards last.

    engine::Ref<engine::Collider> mCollider;
    engine::Ref<engine::GameObject> onePiece;
    std::vector<engine::Ref<engine::Rigidbody>> pieceList;

    virtual void Break(BreakableActor& actor);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A breakable wall: it vanishes in a burst of its particles, without shards or sound.
class WallBreakableController : public BreakableController {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> breakParticleList;

    void Break(BreakableActor& actor) override;
};

/// A placement tool of the level templates: snaps an object onto the ground below it, standing along its normal.
class GroundOffsetController : public engine::Component {
public:
    static constexpr float RayHeight = 200;  ///< Metres above the object.
    static constexpr float RayLength = 99999;

    std::uint32_t layer = 0xFFFFFFFFu;  ///< Layers that count as ground.
    engine::Vec3 offset{0};

    /// True when ground was found.
    bool CheckAndSetGround();
};

struct GroundOffsetManager {
    static void SetAllOffsets();
};

}  // namespace gameplay

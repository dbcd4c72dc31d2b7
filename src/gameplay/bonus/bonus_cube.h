#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_text.h"

#include <functional>
#include <vector>

namespace gameplay {

class BonusWallBase;

/// A piece of a bonus wall; every reaction does nothing unless the piece's kind has it.
class BonusCubeBase : public engine::Component {
public:
    virtual void AdditionalGravity(float /*additionalGravity*/) {}
    virtual void ReturnToThePool() {}
    virtual void OpenCubeCollision() {}
    virtual void PlayerBallHit(engine::Vec3 /*worldPoint*/, float /*explosionForce*/, float /*explosionRadius*/) {}
    virtual void PlayerBallHit(bool /*isDone*/) {}
    virtual void BonusWallHit() {}
    virtual void SetDistance(engine::Vec3 /*position*/) {}

protected:
    /// Queues its removal from the wall's list, for the wall's next frame.
    void LeaveWall(BonusWallBase* wall);
};

/// A loose physics cube of a default wall: hidden and frozen until the ball comes near a wall it may pass.
class BonusCube : public BonusCubeBase {
public:
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Rigidbody> rigidbody;

    void Initialize(engine::Vec3 position, engine::GameObject& parent, BonusWallBase& wall, float cubeScale);
    void SetColor(engine::Color color);

    void AdditionalGravity(float additionalGravity) override;
    void ReturnToThePool() override;
    void OpenCubeCollision() override;
    void PlayerBallHit(engine::Vec3 worldPoint, float explosionForce, float explosionRadius) override;
    void SetDistance(engine::Vec3 position) override;

private:
    BonusWallBase* _bonusWallDefault = nullptr;
};

/// A number block of an alternative wall: it breaks when the ball may pass and resists otherwise; either way it
/// tells its wall once.
class BonusBreakable : public BonusCubeBase {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> breakParticleList;
    engine::Ref<engine::ParticleSystem> successParticle;
    engine::Ref<engine::MeshRenderer> myRenderer;
    engine::Ref<engine::ParticleSystem> myBreakParticleRenderer;
    engine::Ref<engine::WorldText> myText;
    engine::Ref<engine::GameObject> modelRoot;
    engine::Ref<engine::GameObject> moneyObject;
    engine::Ref<engine::Rigidbody> rigidbody;

    static constexpr float BlockHeight = 2.5f;      ///< Metres.
    static constexpr float MoneySignHeight = 3.1f;  ///< Metres above the road.

    void Initialize(engine::Vec3 position, engine::GameObject& parent, BonusWallBase& wall, float cubeScale,
                    bool isBonus);
    void SetColor(engine::Color color, engine::Color breakColor);
    bool IsDone() const { return _isDone; }

    void ReturnToThePool() override { _isDone = true; }
    void PlayerBallHit(bool isDone) override;
    void BonusWallHit() override;

    /// The wall's resolution, with the flag of the hit.
    std::function<void(bool)> OnPlayerHit;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void PlayBreak();
    void DestroyMe();

    BonusWallBase* _bonusWallAlternative = nullptr;
    bool _isDone = false;
};

}  // namespace gameplay

#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "metagame/cosmetics/cosmetic_objects.h"

namespace gameplay {
class ParticleManager;
}

namespace metagame {

class CosmeticManager;
struct AccessoryData;
struct CosmeticData;
struct CostumeData;

/// Shows the worn item of one kind under `targetParent` and follows the cosmetic manager's selections. Without a
/// manager in the scene it stays inert.
class CosmeticController : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetParent;
    /// Found through the registry when unset.
    engine::Ref<CosmeticManager> cosmeticManager;

    bool IsStarted() const { return _isStarted; }
    CosmeticObject* GetCosmeticObject() const { return _current.Get(); }
    /// Replaces the model shown by a copy of `blueprint`; an unknown or empty name leaves the view empty.
    CosmeticObject* CreateCurrent(std::string_view blueprint);
    void RemoveCurrent();

protected:
    CosmeticManager* FindManager();
    engine::GameObject& Parent() { return targetParent ? *targetParent : Object(); }

    bool _isStarted = false;

private:
    engine::Ref<CosmeticObject> _current;
};

class CostumeController : public CosmeticController {
public:
    /// Shows a costume's model without selecting it; anything else changes nothing.
    void ChangeCostume(CosmeticData& item);
    std::string GetBlueprint() const;

protected:
    virtual void ChangedCostume(CostumeObject* costume, const CostumeData& data);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(CostumeData& costume);
};

/// The ball's costume slot: the costume's trail hangs under `trailParent`, the ball's own model hides while a
/// costume is worn, and the ball's collect effect follows the costume.
class PlayerCostumeController : public CostumeController {
public:
    engine::Ref<engine::GameObject> trailParent;
    engine::Ref<engine::MeshRenderer> baseModel;
    engine::Ref<gameplay::ParticleManager> particleManager;

    void CloseTrail();

protected:
    void ChangedCostume(CostumeObject* costume, const CostumeData& data) override;
};

/// Puts the worn accessory on top of the ball. With a `sizeSource`, its object follows that object's place and scale
/// but not its turn, so that a rolling ball keeps its hat upright.
class AccessoryController : public CosmeticController {
public:
    engine::Ref<engine::GameObject> sizeSource;

    /// The model's name when the accessory is made and has one; else empty.
    static std::string GetBlueprint(const AccessoryData& accessory);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Show(AccessoryData& accessory);
};

/// The worn costume's lasting effect under the ball.
class CostumeCollectableParticleController : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetParent;
    engine::Ref<CosmeticManager> cosmeticManager;

    engine::GameObject* CurrentObject() const { return _current.Get(); }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(CostumeData& costume);
    CosmeticManager* FindManager();

    engine::Ref<engine::GameObject> _current;
    bool _isStarted = false;
};

}  // namespace metagame

#pragma once

#include "engine/engine.h"

#include <map>
#include <string>
#include <vector>

namespace metagame {

/// Marks the root of a cosmetic model.
class CosmeticObject : public engine::Component {};

/// An object worn on the ball.
class AccessoryObject : public CosmeticObject {};

/// A skin that replaces the ball's look. It may carry a trail and rings that light up as the ball grows.
class CostumeObject : public CosmeticObject {
public:
    engine::Vec3 targetTrailScale{1};
    engine::Ref<engine::GameObject> trailTransform;
    std::vector<engine::Ref<engine::GameObject>> evolationRing;  ///< In the order they light up.
    float _minPlayerScaleAmount = 0.5f;
    float _maxPlayerScaleAmount = 1.4f;

    /// Moves the trail under `parent`, which may live outside the model.
    void ChangeTrailParent(engine::GameObject& parent);
    /// Shows ring i (counted from 1) once the ball's scale passes its threshold.
    void ShowRingsFor(float scale);
    float PerScaleEvolationRing() const { return _perScaleEvolationRing; }

private:
    void OnStart() override;
    void OnDisable() override;

    float _perScaleEvolationRing = 0;
    bool _listens = false;
};

/// The builders of the cosmetic models by the names that the catalogue gives them. The content registers them; a
/// name nobody registered builds nothing.
class CosmeticBlueprints {
public:
    static void Register(std::string name, engine::Template<CosmeticObject> model);
    static void RegisterPlain(std::string name, engine::Template<> object);
    static bool Has(std::string_view name);

    /// A copy under `parent` at its origin, or null.
    static CosmeticObject* Create(std::string_view name, engine::GameObject& parent);
    static engine::GameObject* CreatePlain(std::string_view name, engine::GameObject& parent);

private:
    static std::map<std::string, engine::Template<CosmeticObject>, std::less<>>& Models();
    static std::map<std::string, engine::Template<>, std::less<>>& Plain();
};

}  // namespace metagame

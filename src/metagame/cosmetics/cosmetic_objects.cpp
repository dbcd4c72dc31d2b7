/*
 * Runs a worn costume's trail and growth rings, and keeps the two name tables from which cosmetic
 * models and plain objects are copied. A costume's start derives the ring spacing and subscribes
 * to the ball's scale changes, which then switch the rings; disabling it destroys the trail and
 * ends the subscription. The tables are static and shared by all callers, so a name has to be
 * registered before a view asks for it.
 */
#include "metagame/cosmetics/cosmetic_objects.h"

#include "gameplay/player/player_manager.h"

namespace metagame {
namespace {

/// The scale below which no ring shows, as a share of the smallest ball's scale.
constexpr float RingStartShare = 0.6f;

}  // namespace

void CostumeObject::ChangeTrailParent(engine::GameObject& parent) {
    if (!trailTransform) return;
    trailTransform->SetParent(&parent, engine::Keep::LocalPose);
    trailTransform->SetLocalScale(targetTrailScale);
}

void CostumeObject::ShowRingsFor(float scale) {
    for (std::size_t i = 0; i < evolationRing.size(); ++i) {
        // With the default scales 0.5 and 1.4 and three rings the step is 0.3, so the thresholds
        // are 0.6, 0.9 and 1.2; a ball at 1.0 lights the first two.
        const float threshold =
            RingStartShare * _minPlayerScaleAmount + _perScaleEvolationRing * static_cast<float>(i + 1);
        if (evolationRing[i]) evolationRing[i]->SetActive(threshold < scale);
    }
}

void CostumeObject::OnStart() {
    // This also keeps the division below from a count of zero.
    if (evolationRing.empty()) return;
    for (const auto& ring : evolationRing)
        if (ring) ring->SetActive(false);
    _perScaleEvolationRing = (_maxPlayerScaleAmount - _minPlayerScaleAmount) / static_cast<float>(evolationRing.size());
    if (gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance()) {
        ball->OnScaleChanged.Subscribe(this, &CostumeObject::ShowRingsFor);
        _listens = true;
    }
}

void CostumeObject::OnDisable() {
    // The trail may hang under the ball's own trail parent, outside this model.
    if (trailTransform) trailTransform->Destroy();
    if (!_listens) return;
    if (gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance()) ball->OnScaleChanged.Unsubscribe(this);
    _listens = false;
}

void CosmeticBlueprints::Register(std::string name, engine::Template<CosmeticObject> model) {
    // A later registration under the same name replaces the earlier one.
    Models().insert_or_assign(std::move(name), std::move(model));
}

void CosmeticBlueprints::RegisterPlain(std::string name, engine::Template<> object) {
    Plain().insert_or_assign(std::move(name), std::move(object));
}

bool CosmeticBlueprints::Has(std::string_view name) {
    return Models().contains(name) || Plain().contains(name);
}

CosmeticObject* CosmeticBlueprints::Create(std::string_view name, engine::GameObject& parent) {
    const auto found = Models().find(name);
    return found == Models().end() ? nullptr : &engine::Instantiate(found->second, &parent);
}

engine::GameObject* CosmeticBlueprints::CreatePlain(std::string_view name, engine::GameObject& parent) {
    const auto found = Plain().find(name);
    return found == Plain().end() ? nullptr : &engine::Instantiate(found->second, &parent);
}

std::map<std::string, engine::Template<CosmeticObject>, std::less<>>& CosmeticBlueprints::Models() {
    // Built on first use, so a registration that runs during static initialisation already finds a
    // live map.
    static std::map<std::string, engine::Template<CosmeticObject>, std::less<>> models;
    return models;
}

std::map<std::string, engine::Template<>, std::less<>>& CosmeticBlueprints::Plain() {
    static std::map<std::string, engine::Template<>, std::less<>> plain;
    return plain;
}

}  // namespace metagame

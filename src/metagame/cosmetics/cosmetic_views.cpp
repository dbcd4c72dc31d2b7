/*
 * Keeps the models of the worn costume, the worn accessory and the costume's effect in step with
 * the cosmetic manager's selection. On start a view shows the current selection and subscribes to
 * changes; disabling it unsubscribes and destroys what it shows, and a later enable shows and
 * subscribes again. An enable that comes before start does nothing, because _isStarted is still
 * false. Each view holds one shown object at a time and destroys it before it builds the next.
 */
#include "metagame/cosmetics/cosmetic_views.h"

#include "engine/scene/required_fields.h"
#include "gameplay/effects/particle_manager.h"
#include "metagame/cosmetics/cosmetic_manager.h"

namespace metagame {

CosmeticManager* CosmeticController::FindManager() {
    return CosmeticManager::Find(cosmeticManager);
}

CosmeticObject* CosmeticController::CreateCurrent(std::string_view blueprint) {
    // The old model goes before the lookup, so a failed lookup cannot leave the former item on
    // show.
    RemoveCurrent();
    CosmeticObject* created = CosmeticBlueprints::Create(blueprint, Parent());
    if (created) _current = *created;
    return created;
}

void CosmeticController::RemoveCurrent() {
    // Destroys the model's whole object and not just its component. Clearing the reference
    // afterwards makes a second call harmless.
    if (_current) _current->Object().Destroy();
    _current = {};
}

// Reads the manager's selection, not the model on show, so after ChangeCostume it still names the
// selected costume.
std::string CostumeController::GetBlueprint() const {
    const CosmeticManager* manager = cosmeticManager ? cosmeticManager.Get() : nullptr;
    const CostumeData* costume = manager ? manager->GetCurrentCostumeData() : nullptr;
    return costume ? costume->cosmeticBlueprint : "";
}

void CostumeController::Show(CostumeData& costume) {
    CosmeticObject* created = CreateCurrent(costume.cosmeticBlueprint);
    // The hook runs even when no model was built. The cast gives null then, and also for a model
    // that is no CostumeObject, and overrides have to handle that null.
    ChangedCostume(dynamic_cast<CostumeObject*>(created), costume);
}

void CostumeController::ChangeCostume(CosmeticData& item) {
    if (auto* costume = dynamic_cast<CostumeData*>(&item)) Show(*costume);
}

void CostumeController::ChangedCostume(CostumeObject*, const CostumeData&) {}

void CostumeController::OnStart() {
    CosmeticManager* manager = FindManager();
    if (!manager) return;
    // The selection is read directly, so the first model does not wait for a change event.
    if (CostumeData* costume = manager->GetCurrentCostumeData()) Show(*costume);
    manager->OnChangeCurrentCostume.Subscribe(this, &CostumeController::Show);
    // Set last, so a view that found no manager stays unstarted and later enables skip it too.
    _isStarted = true;
}

void CostumeController::OnEnable() {
    if (!_isStarted || !cosmeticManager) return;
    // Disabling removed the model and ended the subscription, so a selection made in the meantime
    // is picked up here.
    if (CostumeData* costume = cosmeticManager->GetCurrentCostumeData()) Show(*costume);
    cosmeticManager->OnChangeCurrentCostume.Subscribe(this, &CostumeController::Show);
}

void CostumeController::OnDisable() {
    if (!cosmeticManager) return;
    cosmeticManager->OnChangeCurrentCostume.Unsubscribe(this);
    RemoveCurrent();
}

void PlayerCostumeController::ChangedCostume(CostumeObject* costume, const CostumeData& data) {
    // A null costume brings the ball's own mesh back, so a costume whose model could not be built
    // does not leave the ball invisible.
    if (baseModel) baseModel->SetEnabled(costume == nullptr);
    // From here on the trail is no child of the costume, and destroying the costume's object does
    // not take it along; the costume's own OnDisable destroys it.
    if (costume && trailParent) costume->ChangeTrailParent(*trailParent);
    // A costume that names no collect effect leaves the particle manager's present value as it is.
    if (particleManager && !data.collectableCollectParticle.empty())
        particleManager->collectableCollectParticle = data.collectableCollectParticle;
}

void PlayerCostumeController::CloseTrail() {
    if (trailParent) trailParent->SetActive(false);
}

std::string AccessoryController::GetBlueprint(const AccessoryData& accessory) {
    if (!accessory.isCreated) return "";
    return accessory.cosmeticBlueprint;
}

void AccessoryController::Show(AccessoryData& accessory) {
    // An accessory that is not created gives an empty name and still goes through CreateCurrent,
    // which takes the previous accessory off.
    const std::string blueprint = GetBlueprint(accessory);
    CosmeticObject* created = CreateCurrent(blueprint);
    // Only accessory models go on the ball.
    if (created && !dynamic_cast<AccessoryObject*>(created)) RemoveCurrent();
}

void AccessoryController::OnStart() {
    CosmeticManager* manager = FindManager();
    if (!manager) return;
    if (AccessoryData* accessory = manager->GetCurrentAccessoryData()) Show(*accessory);
    manager->OnChangeAccessoryCostume.Subscribe(this, &AccessoryController::Show);
    _isStarted = true;
}

void AccessoryController::OnEnable() {
    if (!_isStarted || !cosmeticManager || GetCosmeticObject()) return;
    if (AccessoryData* accessory = cosmeticManager->GetCurrentAccessoryData()) Show(*accessory);
    cosmeticManager->OnChangeAccessoryCostume.Subscribe(this, &AccessoryController::Show);
}

void AccessoryController::OnDisable() {
    if (!cosmeticManager) return;
    cosmeticManager->OnChangeAccessoryCostume.Unsubscribe(this);
    RemoveCurrent();
}

void AccessoryController::OnLateUpdate() {
    if (!sizeSource) return;
    // The source is a ball of radius 1 at its scale: its top is one scale above its centre.
    const engine::Vec3 scale = sizeSource->LocalScale();
    // A source at height 0.7 with scale 0.7 puts this object at height 1.4. Both positions are
    // local, so the two objects need parents with the same frame for the accessory to sit on the
    // ball.
    Object().SetLocalPosition(sizeSource->LocalPosition() + engine::Vec3(0, scale.y, 0)).SetLocalScale(scale);
}

CosmeticManager* CostumeCollectableParticleController::FindManager() {
    return CosmeticManager::Find(cosmeticManager);
}

void CostumeCollectableParticleController::Show(CostumeData& costume) {
    if (_current) _current->Destroy();
    _current = {};
    engine::GameObject& parent = targetParent ? *targetParent : Object();
    // The effect comes from the table of plain objects, since its root carries no CosmeticObject.
    // A name missing there leaves _current empty, as the old effect is already gone.
    if (engine::GameObject* created = CosmeticBlueprints::CreatePlain(costume.collectableParticleBlueprint, parent))
        _current = *created;
}

void CostumeCollectableParticleController::OnStart() {
    CosmeticManager* manager = FindManager();
    if (!manager) return;
    if (CostumeData* costume = manager->GetCurrentCostumeData()) Show(*costume);
    manager->OnChangeCurrentCostume.Subscribe(this, &CostumeCollectableParticleController::Show);
    _isStarted = true;
}

void CostumeCollectableParticleController::OnEnable() {
    if (!_isStarted || !cosmeticManager) return;
    if (CostumeData* costume = cosmeticManager->GetCurrentCostumeData()) Show(*costume);
    cosmeticManager->OnChangeCurrentCostume.Subscribe(this, &CostumeCollectableParticleController::Show);
}

void CostumeCollectableParticleController::OnDisable() {
    if (!cosmeticManager) return;
    cosmeticManager->OnChangeCurrentCostume.Unsubscribe(this);
    // The effect may hang under targetParent, outside this object, so it has to be destroyed
    // explicitly.
    if (_current) _current->Destroy();
    _current = {};
}

namespace {

const engine::Requires<PlayerCostumeController> playerCostumeControllerNeeds([](const PlayerCostumeController& costume,
                                                                                engine::RequiredFields& field) {
    // The manager is not listed here, because the view can find it through the registry.
    field("trailParent", costume.trailParent);
    field("baseModel", costume.baseModel);
    field("particleManager", costume.particleManager);
});

const engine::Requires<AccessoryController> accessoryControllerNeeds([](const AccessoryController& accessory,
                                                                        engine::RequiredFields& field) {
    field("sizeSource", accessory.sizeSource);
});

const engine::Requires<CostumeCollectableParticleController> costumeCollectableParticleControllerNeeds(
    [](const CostumeCollectableParticleController& particles, engine::RequiredFields& field) {
        field("targetParent", particles.targetParent);
        // Listed here as a required field, unlike in the two views above.
        field("cosmeticManager", particles.cosmeticManager);
    });

}  // namespace

}  // namespace metagame

/*
 * Lets the ball try on the scheduled cosmetic reward during the run. The trigger starts closed; a
 * delayed call after start makes it known to the level's hooks and, when a reward is due, builds
 * its store model and opens the trigger. The ball's touch puts a due costume on, plays the effects
 * and closes the trigger again. The level-end offer later reads the item and the costume model
 * from here, so closing only deactivates the root and keeps both.
 */
#include "metagame/cosmetics/costume_preview_trigger.h"

#include "engine/scene/required_fields.h"
#include "framework/helpers/live_objects.h"
#include "framework/registry/singleton.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/level/level.h"
#include "gameplay/player/player_manager.h"
#include "metagame/cosmetics/cosmetic_manager.h"
#include "metagame/cosmetics/cosmetic_views.h"
#include "metagame/cosmetics/level_cosmetic_hooks.h"

namespace metagame {
namespace {

CosmeticObject* CreateShopModel(const CosmeticData& item, const engine::Ref<engine::GameObject>& at,
                                engine::GameObject& fallback) {
    // Uses the item's store model, not the one worn on the ball. It may be null, and the trigger
    // then opens without a model.
    return CosmeticBlueprints::Create(item.shopBlueprint, at ? *at : fallback);
}

}  // namespace

void CostumePreviewTrigger::OnCreate() {
    if (root) root->SetActive(false);
    _canTrigger = false;
}

void CostumePreviewTrigger::Open() {
    if (root) root->SetActive(true);
    _canTrigger = true;
}

void CostumePreviewTrigger::Close() {
    if (root) root->SetActive(false);
    _canTrigger = false;
}

void CostumePreviewTrigger::OnStart() {
    engine::CallAfter(this, RegisterDelay, &CostumePreviewTrigger::Register);
}

void CostumePreviewTrigger::Register() {
    // Done before the due check, so the hooks know this trigger even when it stays closed.
    if (LevelCosmeticHooks* hooks = LevelCosmeticHooks::Current()) hooks->CurrentCostumePreviewTrigger = *this;
    const CosmeticManager* cosmetics = framework::Singleton::Get<CosmeticManager>();
    CosmeticData* reward = cosmetics ? cosmetics->CurrentEndRewardedCosmeticData() : nullptr;
    if (!reward || !LevelCosmeticHooks::IsDue(cosmetics->CurrentPercent())) return;
    if (reward->Kind() == CosmeticType::Costume)
        CreateCostume(*reward);
    else if (reward->Kind() == CosmeticType::Accessory)
        CreateAcc(*reward);
    Open();
}

void CostumePreviewTrigger::CreateCostume(CosmeticData& item) {
    // The first reward wins: both create methods share this flag, so a second item cannot replace
    // _data while the first one's model stands.
    if (_hasReward) return;
    // Only the address is kept, so the item has to outlive this trigger's use of it.
    _data = &item;
    _hasReward = true;
    if (CosmeticObject* model = CreateShopModel(item, previewRootCostume, Object())) _costumeObject = *model;
}

void CostumePreviewTrigger::CreateAcc(CosmeticData& item) {
    if (_hasReward) return;
    _data = &item;
    _hasReward = true;
    if (CosmeticObject* model = CreateShopModel(item, previewRootAcc, Object())) _accessoryObject = *model;
}

void CostumePreviewTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!_canTrigger) return;
    gameplay::PlayerManager* ball = nullptr;
    if (!framework::HalvexObjectHelper::TryToGetObj<gameplay::PlayerManager>(other.Object().InstanceId(), ball)) return;
    // An accessory reward leaves _costumeObject empty, so nothing is put on the ball, yet the
    // touch still counts and plays the effects. The try-on shows the costume without selecting it.
    if (_costumeObject && _data)
        if (auto* wearer = ball->Object().GetInChildren<PlayerCostumeController>()) wearer->ChangeCostume(*_data);
    _isTriggered = true;
    if (changeParticle) {
        gameplay::Level* level = gameplay::Level::Current();
        // The effect hangs under the level and not under root, which Close is about to deactivate.
        engine::GameObject& effect = engine::Instantiate(changeParticle, level ? &level->Object() : nullptr);
        effect.SetPosition(ball->Object().Position());
    }
    gameplay::PlayFx::ChangeCostume();
    // Clears _canTrigger, so further contacts do nothing until the trigger is opened again.
    Close();
}

namespace {

const engine::Requires<CostumePreviewTrigger> costumePreviewTriggerNeeds([](const CostumePreviewTrigger& trigger,
                                                                            engine::RequiredFields& field) {
    field("root", trigger.root);
    field("previewRootCostume", trigger.previewRootCostume);
    field("previewRootAcc", trigger.previewRootAcc);
});

}  // namespace

}  // namespace metagame

/*
 * Runs a zone that a target pays for by standing in it, one unit of cost at a time until it is
 * complete. OnStart builds the zone or shows what is still owed, and the trigger callbacks pass
 * enter, stay and exit on to the payment logic. Stay does the work: it waits, moves the fill, then
 * takes units. Progress lives in CurrentCollectedZoneCost and IsZoneCompleted; Save copies both
 * into myData and the game record on completion or when a target leaves early.
 */
#include "gameplay/zones/base_zone.h"

#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "gameplay/zones/zone_target.h"

#include <algorithm>
#include <string>

namespace gameplay {
namespace {

// Empty text counts as blank. The unsigned char matters, as isspace is undefined for most negative
// values.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void BaseZone::OnCreate() {
    ZoneCollider = Object().Get<engine::Collider>();
    onCreatedEvent.Raise();
}

void BaseZone::OnEnable() {
    engine::CallAfter(this, DelayedEnableDuration(), [this] { DelayedEnable(); });
    SetInteractionCheck();
    onEnableEvent.Raise();
}

void BaseZone::OnDisable() {
    onDisableEvent.Raise();
}

void BaseZone::DelayedEnable() {
    // Until this is set IsCountedTarget turns targets away. The zero-second call after it switches
    // the collider off and straight on again.
    IsDelayedEnableTriggered = true;
    DisableCollidersForAWhile(0);
    onDelayedEnableEvent.Raise();
}

void BaseZone::SetInteractionCheck() {
    IsInteractionCheckEnabled = false;
    engine::CallAfter(this, InteractionCheckPause, [this] { IsInteractionCheckEnabled = true; });
}

void BaseZone::OnStart() {
    CheckBuild();
    onStartEvent.Raise();
}

void BaseZone::CheckBuild() {
    if (myData.IsOpen) {
        engine::CallAfter(this, DirectOpenDelayDuration(), [this] { Build(); });
        return;
    }
    UpdateCostWithLevel();
    if (myData.IsPurchased)
        Build();
    else
        BuildWithoutPurchase();
    WriteCountText();
    if (radialMeshRenderer) radialMeshRenderer->GetMaterial().SetFloat(FillAmountProperty, FillGoal());
    engine::CallAfter(this, CostMultiplyDelay, [this] { EnableCostMultiply(); });
}

float BaseZone::FillGoal() const {
    const int target = ZoneTargetCost();
    // 3 of 12 units give 0.25; a target of 0 or less gives 0 instead of a division by zero.
    return target > 0 ? static_cast<float>(CurrentCollectedZoneCost) / static_cast<float>(target) : 0;
}

bool BaseZone::IsCountedTarget(const engine::Collider& other) const {
    return IsDelayedEnableTriggered && ZoneTargetHelper::CheckZoneTarget(other.Object().InstanceId());
}

void BaseZone::OnTriggerEnter(engine::Collider& other) {
    OnZoneTargetEnter(other);
    onAreaEnterEvent.Raise(other);
}

void BaseZone::OnTriggerStay(engine::Collider& other) {
    OnZoneTargetStay(other);
    onAreaStayEvent.Raise(other);
}

void BaseZone::OnTriggerExit(engine::Collider& other) {
    OnZoneTargetExit(other);
    onAreaExitEvent.Raise(other);
}

void BaseZone::OnZoneTargetEnter(engine::Collider& other) {
    if (!IsCountedTarget(other)) return;
    // During the pause begun by SetInteractionCheck, an enter counts only if CanInteract was
    // already set.
    if (IsInteractionCheckEnabled)
        CanInteract = true;
    else if (!CanInteract)
        return;
    TimeMultiplier = 1;
    CurrentZoneTickDelayTime = 0;
    OnTargetInteractedBeforeCompleteCheck();
    if (!IsZoneCompleted) OnTargetInteractedAfterCompleteCheck();
}

void BaseZone::OnZoneTargetStay(engine::Collider& other) {
    if (!IsCountedTarget(other)) return;
    const float step = engine::Time::FixedDelta;
    // A wait, not a period: stay does not set it back, so once the delay is reached the zone ticks
    // on each fixed step until an enter or exit restarts it.
    CurrentZoneTickDelayTime += step * TimeMultiplier;
    if (CurrentZoneTickDelayTime < DelayZoneTickDuration()) return;
    ZoneTick(step);
    const IZoneTarget* target = ZoneTargetHelper::GetZoneTarget(other.Object().InstanceId());
    // The fill above moves for a walking target too, but only a stationary one pays.
    if (IsZoneCompleted || !target || !target->IsStationary()) return;
    // The timer is tested before it grows: with a threshold of 0.5 and scaled steps of 0.25, two
    // steps fill it and the third takes a unit.
    if (CurrentMoneySpendTimer < SpendMoneyTimeThreshold()) {
        CurrentMoneySpendTimer += step * TimeMultiplier;
        return;
    }
    // Payment speeds up because the multiplier scales the spend timer: a growth of 1.5 gives 1,
    // 1.5, 2.25 and so on up to the maximum.
    if (CanTimeMultiplierIncreaseOverTime)
        TimeMultiplier = std::clamp(TimeMultiplier * TimeMultiplierGrowth, 1.0f, MaxTimeMultiplier);
    CurrentMoneySpendTimer = 0;
    TakeOneCost();
    if (CurrentCollectedZoneCost >= ZoneTargetCost()) CompleteZone(true);
}

void BaseZone::OnZoneTargetExit(engine::Collider& other) {
    if (!IsCountedTarget(other)) return;
    CanInteract = false;
    TimeMultiplier = 1;
    CurrentZoneTickDelayTime = 0;
    OnTargetExitBeforeCompleteCheck();
    if (IsZoneCompleted) return;
    OnTargetExitAfterCompleteCheck();
    // Units are not saved as they are taken, so a part payment is written here.
    Save();
}

void BaseZone::ZoneTick(float stepTime) {
    if (radialMeshRenderer) {
        engine::Material& radial = radialMeshRenderer->GetMaterial();
        // Moves by at most the step's seconds, so empty to full takes about one second.
        SetFill(engine::MoveTowards(radial.GetFloat(FillAmountProperty), FillGoal(), stepTime));
    }
    onZoneTickEvent.Raise();
}

void BaseZone::SetFill(float radial) {
    if (radialMeshRenderer) radialMeshRenderer->GetMaterial().SetFloat(FillAmountProperty, radial);
    if (baseMeshRenderer) baseMeshRenderer->GetMaterial().SetFloat(FillAmountProperty, radial + 1);
}

void BaseZone::Build() {
    OnZoneCompleted();
    onBuildEvent.Raise();
}

// Unlike Build, marks the zone complete and sets its cost to the target, but does not raise
// onBuildEvent.
void BaseZone::CompleteZone(bool saveAfter) {
    IsZoneCompleted = true;
    CurrentCollectedZoneCost = ZoneTargetCost();
    OnZoneCompleted();
    if (saveAfter) Save();
}

void BaseZone::ResetZone() {
    ResetCost();
    IsZoneCompleted = false;
    onZoneReset.Raise();
}

void BaseZone::ResetCost() {
    CurrentCollectedZoneCost = 0;
    SetFill(0);
    WriteCountText();
}

void BaseZone::TakeOneCost() {
    CurrentCollectedZoneCost += 1;
    onTakeOneCostEvent.Raise();
}

void BaseZone::WriteCountText() {
    if (countText) countText->text = std::to_string(ZoneTargetCost() - CurrentCollectedZoneCost);
}

void BaseZone::ChangeZoneTargetCost(int newCost) {
    _overrideZoneTargetCostValue = newCost;
    WriteCountText();
}

void BaseZone::DisableCollidersForAWhile(float seconds) {
    if (!ZoneCollider) return;
    ZoneCollider->SetEnabled(false);
    if (seconds <= 0) {
        ZoneCollider->SetEnabled(true);
        return;
    }
    engine::CallAfter(this, seconds, [this] {
        if (ZoneCollider) ZoneCollider->SetEnabled(true);
    });
}

void BaseZone::Save() {
    auto* game = framework::Singleton::Get<framework::GameManager>();
    // Zones with blank IDs could not be told apart in the record, so they are not saved.
    if (!game || IsBlank(myData.ID)) return;
    myData.currentCost = CurrentCollectedZoneCost;
    myData.IsPurchased = IsZoneCompleted;
    auto& zones = game->Record().zoneSaveDataList;
    auto found = std::ranges::find(zones, myData.ID, &framework::ZoneSaveData::ID);
    // An entry found under OldID is overwritten with myData, new ID included, so a renamed zone
    // keeps one entry.
    if (found == zones.end() && !myData.OldID.empty())
        found = std::ranges::find(zones, myData.OldID, &framework::ZoneSaveData::ID);
    if (found != zones.end())
        *found = myData;
    else
        zones.push_back(myData);
    game->SaveRecord();
}

bool BaseZone::GetSaveDataPublic() {
    auto* game = framework::Singleton::Get<framework::GameManager>();
    if (!game) return false;
    const auto& zones = game->Record().zoneSaveDataList;
    if (const auto own = std::ranges::find(zones, myData.ID, &framework::ZoneSaveData::ID); own != zones.end()) {
        myData.IsPurchased = own->IsPurchased;
        myData.currentCost = own->currentCost;
        return true;
    }
    if (IsBlank(myData.OldID)) return false;
    const auto old = std::ranges::find(zones, myData.OldID, &framework::ZoneSaveData::ID);
    if (old == zones.end()) return false;
    myData.IsPurchased = old->IsPurchased;
    myData.currentCost = old->currentCost;
    // Save writes the live fields into myData, so they must take the old progress first; otherwise
    // the Save below would overwrite it with the current values. That Save also puts the entry
    // under the new ID, where the next lookup finds it directly.
    CurrentCollectedZoneCost = myData.currentCost;
    IsZoneCompleted = myData.IsPurchased;
    Save();
    return true;
}

}  // namespace gameplay

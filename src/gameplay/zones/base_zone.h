#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "framework/save/active_save_data.h"

#include <string_view>

namespace gameplay {

/// The zones' shared timing, in game seconds.
struct ZoneSettingsData {
    float spendMoneyTimeThreshold = 1;     ///< Between two units at a time multiplier of 1.
    float delayZoneTickDuration = 0.5f;    ///< Stay before the ticking starts.
    float directOpenDelayDuration = 0.2f;  ///< Before an open zone builds.
    float delayedEnableDuration = 0.2f;    ///< Before an enabled zone takes targets.

    float SpendMoneyTimeThreshold() const { return spendMoneyTimeThreshold; }
    float DelayZoneTickDuration() const { return delayZoneTickDuration; }
    float DirectOpenDelayDuration() const { return directOpenDelayDuration; }
    float DelayedEnableDuration() const { return delayedEnableDuration; }
};

/// A pay-to-build area. While a registered, stationary zone target stands in its trigger it takes one unit of cost
/// per spend interval, faster the longer the target stays, until the target cost is reached and the zone completes.
/// Its progress is kept by `myData.ID` in the progress record. Its reactions are wired to its events.
class BaseZone : public engine::Component {
public:
    static constexpr std::string_view FillAmountProperty = "_fillAmount";
    static constexpr float InteractionCheckPause = 0.2f;  ///< Game seconds.
    static constexpr float CostMultiplyDelay = 1;         ///< Game seconds after the start.
    static constexpr float TimeMultiplierGrowth = 1.2f;   ///< Per unit taken.
    static constexpr float MaxTimeMultiplier = 7;

    framework::ZoneSaveData myData;
    int zoneStartCost = 10;
    ZoneSettingsData zoneSettingsData;
    engine::Ref<engine::MeshRenderer> baseMeshRenderer;    ///< Optional.
    engine::Ref<engine::MeshRenderer> radialMeshRenderer;  ///< Optional.
    engine::Ref<engine::WorldText> countText;              ///< Optional.

    engine::Ref<engine::Collider> ZoneCollider;
    bool IsZoneRewarded = false;
    bool IsZoneCompleted = false;
    bool IsInteractionCheckEnabled = false;
    bool IsDelayedEnableTriggered = false;
    float CurrentZoneTickDelayTime = 0;
    bool CanCostMultiply = false;
    float TimeMultiplier = 1;
    float CurrentMoneySpendTimer = 0;
    bool CanTimeMultiplierIncreaseOverTime = true;
    int CurrentCollectedZoneCost = 0;
    bool CanInteract = false;

    const framework::ZoneSaveData& MyData() const { return myData; }
    float SpendMoneyTimeThreshold() const { return zoneSettingsData.SpendMoneyTimeThreshold(); }
    float DelayZoneTickDuration() const { return zoneSettingsData.DelayZoneTickDuration(); }
    float DirectOpenDelayDuration() const { return zoneSettingsData.DirectOpenDelayDuration(); }
    float DelayedEnableDuration() const { return zoneSettingsData.DelayedEnableDuration(); }
    int ZoneTargetCost() const {
        return _overrideZoneTargetCostValue > 0 ? _overrideZoneTargetCostValue : zoneStartCost;
    }
    int GetTargetCost() const { return ZoneTargetCost(); }
    int GetCurrentCost() const { return CurrentCollectedZoneCost; }
    int GetRemainingCost() const { return std::max(ZoneTargetCost() - CurrentCollectedZoneCost, 0); }
    /// Collected over target, 0 for a target of 0 or less.
    float FillGoal() const;

    bool GetSaveDataPublic();
    void SavePublic() { Save(); }
    void DisableCollidersForAWhile(float seconds);
    void ChangeZoneTargetCost(int newCost);
    void SetRewardedStatus(bool isRewarded) { IsZoneRewarded = isRewarded; }
    void SetZoneCompleteStatus(bool isCompleted) { IsZoneCompleted = isCompleted; }
    void EnableCostMultiply() { CanCostMultiply = true; }
    void DisableCostMultiply() { CanCostMultiply = false; }
    void SetTimeMultiplier(float multiplier) { TimeMultiplier = multiplier; }
    void SetIncreaseTimeMultiplierOverTimeStatus(bool status) { CanTimeMultiplierIncreaseOverTime = status; }

    virtual void DelayedEnable();
    virtual void ResetZone();
    virtual void OnZoneTargetEnter(engine::Collider& other);
    virtual void OnZoneTargetStay(engine::Collider& other);
    virtual void OnZoneTargetExit(engine::Collider& other);
    virtual void OnTargetInteractedBeforeCompleteCheck() { onZoneTargetInteractedBeforeCompleteCheckEvent.Raise(); }
    virtual void OnTargetInteractedAfterCompleteCheck() { onZoneTargetInteractedAfterCompleteCheckEvent.Raise(); }
    virtual void ZoneTick(float stepTime);
    virtual void OnZoneCompleted() { onZoneCompletedEvent.Raise(); }
    virtual void OnTargetExitBeforeCompleteCheck() { onZoneTargetExitBeforeCompleteCheckEvent.Raise(); }
    virtual void OnTargetExitAfterCompleteCheck() { onZoneTargetExitAfterCompleteCheckEvent.Raise(); }
    virtual void Build();
    virtual void BuildWithoutPurchase() { onBuildWithoutPurchaseEvent.Raise(); }
    /// Completes and, when asked, saves the record as purchased.
    virtual void CompleteZone(bool saveAfter);
    virtual void ResetCost();
    virtual void UpdateCostWithLevel() { WriteCountText(); }
    virtual void TakeOneCost();
    virtual void WriteCountText();

    engine::Event<> onZoneCompletedEvent;
    engine::Event<> onTakeOneCostEvent;
    engine::Event<> onBuildEvent;
    engine::Event<> onBuildWithoutPurchaseEvent;
    engine::Event<> onDelayedEnableEvent;
    engine::Event<> onZoneReset;
    engine::Event<> onCreatedEvent;
    engine::Event<> onEnableEvent;
    engine::Event<> onDisableEvent;
    engine::Event<> onStartEvent;
    engine::Event<> onZoneTickEvent;
    engine::Event<engine::Collider&> onAreaStayEvent;
    engine::Event<> onZoneTargetInteractedBeforeCompleteCheckEvent;
    engine::Event<> onZoneTargetInteractedAfterCompleteCheckEvent;
    engine::Event<engine::Collider&> onAreaEnterEvent;
    engine::Event<> onZoneTargetExitBeforeCompleteCheckEvent;
    engine::Event<> onZoneTargetExitAfterCompleteCheckEvent;
    engine::Event<engine::Collider&> onAreaExitEvent;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Save();
    /// Interaction check off, and on again a moment later.
    void SetInteractionCheck();
    bool IsCountedTarget(const engine::Collider& other) const;
    void SetFill(float radial);

private:
    void CheckBuild();

    int _overrideZoneTargetCostValue = 0;
};

/// A zone as it comes, with nothing of its own.
class DefaultZone : public BaseZone {};

}  // namespace gameplay

/*
 * Each accepted request closes a gate that a delayed call opens again after GateSeconds.
 * SetEnableHaptic takes the same gate, even while vibration is disabled.
 */
#include "framework/settings/haptic_manager.h"

#include "framework/save/active_save_data.h"

namespace framework {

void HapticManager::CloseGate() {
    _canGive = false;
    engine::CallAfter(this, GateSeconds, &HapticManager::SetCanGiveTrue);
}

bool HapticManager::SetEnableHaptic() {
    if (!_canGive) return false;
    CloseGate();
    return true;
}

void HapticManager::Give(platform::HapticPreset preset) {
    // A refused request is dropped, not queued, and does not extend the wait.
    if (IsDisable || !_canGive) return;
    CloseGate();
    platform::Haptics().Play(preset);
}

void HapticManager::SetButtonStatusOnInitialize(const ActiveSaveData& record) {
    IsDisable = record.hapticDisabled;
}

}  // namespace framework

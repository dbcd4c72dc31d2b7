#pragma once

#include "engine/engine.h"
#include "framework/registry/initializable.h"
#include "platform/haptics.h"

namespace framework {

struct ActiveSaveData;

/// Short vibrations, at most one every half second; the player can switch them off.
class HapticManager : public engine::Component, public IInitializable {
public:
    static constexpr double GateSeconds = 0.5;  ///< Game seconds.

    bool IsDisable = false;

    void Initialize() override { _isInitialized = true; }
    void GiveSoftHaptic() { Give(platform::HapticPreset::SoftImpact); }
    void GiveSuccessHaptic() { Give(platform::HapticPreset::Success); }
    void GiveFailureHaptic() { Give(platform::HapticPreset::Failure); }
    void GiveMediumHaptic() { Give(platform::HapticPreset::MediumImpact); }
    /// Takes the gate without playing anything; false when it is closed.
    bool SetEnableHaptic();
    void SetCanGiveTrue() { _canGive = true; }
    void SetButtonStatusOnInitialize(const ActiveSaveData& record);

private:
    void Give(platform::HapticPreset preset);
    void CloseGate();

    bool _canGive = true;
    bool _isInitialized = false;
};

}  // namespace framework

#pragma once

#include <memory>

namespace platform {

/// The short vibrations that the game plays.
enum class HapticPreset { SoftImpact, MediumImpact, Success, Failure };

/// The phone's vibration motor. Playing where there is none does nothing.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticPreset preset) = 0;
};

/// The one of the process: a game controller's rumble on this machine, until another is installed.
IHaptics& Haptics();
void SetHaptics(std::unique_ptr<IHaptics> haptics);

}  // namespace platform

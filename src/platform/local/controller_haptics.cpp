/*
 * Plays haptic presets as rumble on a game controller and holds the one installed haptics object
 * of the process. A call goes from Haptics to the installed IHaptics, whose controller version
 * looks up a rumble pattern and hands it to SDL. SDL's controller subsystem is started by the
 * first Play, so creating or replacing the object touches no device.
 */
#include "engine/core/log.h"
#include "platform/haptics.h"

#include <SDL.h>

namespace platform {
namespace {

struct Pattern {
    Uint16 lowFrequency;  ///< Strength of the heavy motor, of 65535.
    Uint16 highFrequency;
    Uint32 milliseconds;
};

Pattern PatternOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::SoftImpact: return {0x2000, 0x4000, 30};
    case HapticPreset::MediumImpact: return {0x6000, 0x6000, 45};
    case HapticPreset::Success: return {0x3000, 0x8000, 80};
    case HapticPreset::Failure: return {0xA000, 0x3000, 140};
    }
    // A preset without a case gets zero strength for zero time, which SDL takes as no rumble.
    return {0, 0, 0};
}

/// Rumbles the first game controller that SDL finds, opened on first use.
class ControllerHaptics final : public IHaptics {
public:
    ~ControllerHaptics() override {
        if (_controller) SDL_GameControllerClose(_controller);
    }

    void Play(HapticPreset preset) override {
        SDL_GameController* controller = Controller();
        if (!controller) return;
        const Pattern pattern = PatternOf(preset);
        SDL_GameControllerRumble(controller, pattern.lowFrequency, pattern.highFrequency, pattern.milliseconds);
    }

private:
    SDL_GameController* Controller() {
        if (_controller && SDL_GameControllerGetAttached(_controller)) return _controller;
        if (!_isStarted) {
            // Set before the start is tried, so a failed start is logged once and not tried again
            // on each Play.
            _isStarted = true;
            if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
                engine::Log::Warning("No game controllers for haptics: {}", SDL_GetError());
                return nullptr;
            }
        }
        // The joystick count is negative on an SDL error, and then the loop is simply not entered.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            _controller = SDL_GameControllerOpen(i);
            if (_controller) return _controller;
        }
        return nullptr;
    }

    SDL_GameController* _controller = nullptr;
    bool _isStarted = false;
};

std::unique_ptr<IHaptics>& Installed() {
    // Allocated once and left to the process, so no static destructor takes it away from late
    // callers at exit.
    static auto& installed = *new std::unique_ptr<IHaptics>(std::make_unique<ControllerHaptics>());
    return installed;
}

}  // namespace

IHaptics& Haptics() {
    return *Installed();
}

// The previous object is destroyed here, so a reference from an earlier Haptics call must not be
// used afterwards.
void SetHaptics(std::unique_ptr<IHaptics> haptics) {
    Installed() = std::move(haptics);
}

}  // namespace platform

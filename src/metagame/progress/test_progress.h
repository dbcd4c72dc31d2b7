#pragma once

#include "engine/engine.h"
#include "metagame/progress/progress_manager.h"

namespace metagame {

/// Drives the progress bar from the keyboard for a try in a scene: Q begins a part, W adds progress, E resets.
class TestProgress : public engine::Component {
public:
    float progressValue = 1;
    float maxProgressValue = 10;
    int progressPart = 1;

    float ProgressValue() const { return progressValue; }
    float MaxProgressValue() const { return maxProgressValue; }
    int ProgressPart() const { return progressPart; }

    void SetProgressPart(ProgressManager& manager) const { manager.SetProgressPart(progressPart, maxProgressValue); }
    void IncreaseProgress(ProgressManager& manager) const { manager.IncreaseProgress(progressValue); }
    void ResetAll(ProgressManager& manager) const { manager.ResetAll(); }
    static void OnProgressIncreased() { engine::Log::Info("Progress Increased"); }
    static void OnProgressFinished() { engine::Log::Info("Progress finished"); }

private:
    void OnUpdate() override;
};

}  // namespace metagame

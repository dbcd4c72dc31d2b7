#pragma once

#include "engine/engine.h"

namespace ads {

/// A trigger volume of a level: once something that is an `IInterAdTriggerTarget` enters it, it waits for the
/// interstitial pacing to allow one and asks for it, once, unless the target left first.
class AdTriggerPoint final : public engine::Component {
public:
    static constexpr float CheckSeconds = 0.5f;  ///< Game seconds between checks of the pacing.

    static bool EnableInterAds();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Task<> CheckAdRoutine();

    bool _isPlayerTriggered = false;
    bool _isChecking = false;
};

}  // namespace ads

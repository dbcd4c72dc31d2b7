#pragma once

#include "engine/engine.h"

#include <string>

namespace ads {

/// Whatever can receive the result of a rewarded advertisement.
class IAdReward {
public:
    virtual ~IAdReward() = default;
    /// Watched to the end: grant the reward.
    virtual void OnReward() = 0;
    virtual void OnRewardFailed() = 0;
    /// Closed before the reward was earned.
    virtual void OnRewardSkipped() = 0;
    virtual std::string GetRewardName() const = 0;
    virtual float GetRewardAmount() const = 0;
};

/// The tag that an ad trigger point looks for on what enters it.
class IInterAdTriggerTarget {
public:
    virtual ~IInterAdTriggerTarget() = default;
};

/// Hands the results to a scene component that answers them itself; once the component is gone, they do nothing.
template <class T>
class ComponentAdReward final : public IAdReward {
public:
    explicit ComponentAdReward(T& target) : _target(target) {}

    void OnReward() override {
        if (_target) _target->OnReward();
    }
    void OnRewardFailed() override {
        if (_target) _target->OnRewardFailed();
    }
    void OnRewardSkipped() override {
        if (_target) _target->OnRewardSkipped();
    }
    std::string GetRewardName() const override { return _target ? std::string(_target->GetRewardName()) : ""; }
    float GetRewardAmount() const override { return _target ? _target->GetRewardAmount() : 0; }

private:
    engine::Ref<T> _target;
};

/// Whether the game stands paused for an advertisement.
struct GameLauncher {
    static inline bool IsGamePaused = false;
    static bool SetGameStatus(bool isPaused) { return IsGamePaused = isPaused; }
};

}  // namespace ads

#pragma once

#include "engine/core/curve.h"
#include "engine/core/task.h"
#include "engine/tween/ease.h"

#include <cstdint>
#include <functional>

namespace engine {

enum class LoopType {
    Restart,  ///< Each round runs from the start again.
    Yoyo,     ///< Every second round runs backwards.
};

/// What a tween moves. It is called with `begin` once, when the delay is over, to take the start values, and then with
/// each eased progress, which back and elastic eases take beyond 0 and 1.
using TweenDrive = std::function<void(bool begin, float progress)>;

/// A handle on a running tween; copies name the same one. A tween runs in the frame's tween phase, after tasks and
/// delayed calls. It ends when it completes, when it is killed, or silently, calling nothing, when its target or
/// owner is gone. A handle whose tween has ended does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    /// No tween.
    Tween() = default;

    /// True while it runs or waits for its delay.
    bool IsActive() const;
    /// Rounds finished so far.
    int CompletedLoops() const;

    /// Out-quad unless set.
    Tween& SetEase(Ease ease);
    /// Progress 0 to 1 is the curve's time, and its value the eased progress.
    Tween& SetEase(Curve curve);
    /// Seconds on its clock before it takes its start values and moves.
    Tween& SetDelay(float seconds);
    /// `loops` rounds in all, or `Forever`.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Real seconds, which run while the game is paused, instead of game seconds.
    Tween& SetRealTime(bool isRealTime = true);
    /// Ends it, silently, when this owner is gone too. A value tween's owner is given when it is made.
    Tween& SetOwner(Lifetime owner);
    /// After the last round, or when killed with `complete`. Then the kill callback follows.
    Tween& OnComplete(std::function<void()> call);
    /// Whenever it ends other than by its target or owner going: completed or killed.
    Tween& OnKill(std::function<void()> call);

    /// Ends it now. With `complete` it first jumps to its end value and calls its completion.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    /// Returns when it completes; throws `TaskCanceled` when it is killed without completing or its owner goes.
    Task<> Completion() const;

    bool operator==(const Tween&) const = default;

private:
    friend Tween StartTween(Lifetime target, float duration, TweenDrive drive);
    Tween(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// A tween of `duration` seconds that drives `drive`, and ends with `target`.
Tween StartTween(Lifetime target, float duration, TweenDrive drive);

/// Tweens that have not ended.
int ActiveTweenCount();

}  // namespace engine

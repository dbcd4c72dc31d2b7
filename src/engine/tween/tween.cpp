/*
 * Runs the tweens. A Tween is only a slot and a generation, looked up in the store at each call,
 * so a handle to an ended tween finds nothing and its calls do no harm. Once a frame the store
 * steps the tweens it held when the pass began: it waits out the delay, calls the drive once to
 * begin, then calls it with eased progress until the last round is over. Drives and callbacks may
 * start or kill tweens, so after a drive has run its record is looked up again before it is used.
 */
#include "engine/tween/tween.h"

#include "engine/core/errors.h"
#include "engine/core/immortal.h"
#include "engine/core/slot_list.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Sixty frames of a sixtieth of a second make a second, whichever way their sum was rounded.
constexpr double Slack = 1e-6;

struct Record {
    SlotId id;
    Lifetime target;
    Lifetime owner;
    TweenDrive drive;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool isRealTime = false;
    bool isStarted = false;
    double gameStart = 0;  ///< The clocks when it was made.
    double realStart = 0;
    int completedLoops = 0;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::optional<CompletionSource<>> completion;

    // A tween ends with its target or its owner, whichever goes first.
    bool IsAlive() const { return target.IsAlive() && owner.IsAlive(); }
    // Both clocks are read when the tween is made, so SetRealTime can switch between them later
    // and still count from the start.
    double Elapsed() const { return isRealTime ? Time::Real() - realStart : Time::Now() - gameStart; }
    // A curve wins over the ease for as long as it is set.
    float Eased(float progress) const { return curve ? curve->Evaluate(progress) : EaseValue(ease, progress); }
    /// Where the last round leaves it: a yoyo with an even count ends where it began.
    float FinalProgress() const { return loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0 ? 0.0f : 1.0f; }
};

class Store {
public:
    Store() {
        FrameLoop::On(Phase::Tweens).Subscribe(Lifetime::Process(), [this] { StepAll(); });
    }

    Record* Find(SlotId id) { return _records.Find(id); }

    Record& Add(Lifetime target, float duration, TweenDrive drive) {
        const SlotId id = _records.Add();
        Record& record = *_records.Find(id);
        record.id = id;
        record.target = target;
        record.owner = Lifetime::Process();
        record.drive = std::move(drive);
        record.duration = duration;
        record.gameStart = Time::Now();
        record.realStart = Time::Real();
        _active.push_back(id);
        return record;
    }

    /// Frees the slot first, so that the callbacks may start or kill tweens, this one's slot included.
    void Finish(Record& record, bool complete) {
        if (complete && record.IsAlive()) {
            const SlotId id = record.id;
            // A tween completed during its delay has not begun, so its drive must first get the
            // begin call in which it may record its start values.
            if (!record.isStarted) Begin(record);
            if (Find(id) == &record) Drive(record, record.FinalProgress());
            // The drive threw or ended this tween itself, so the slot may be free or hold another
            // tween by now.
            if (Find(id) != &record) return;
        }
        // What the callbacks need is moved out before the release. A dead target or owner leaves
        // an empty lifetime, and then no callback runs.
        const Lifetime source = record.IsAlive() ? record.target : Lifetime();
        auto onComplete = std::move(record.onComplete);
        auto onKill = std::move(record.onKill);
        auto completion = std::move(record.completion);
        Release(record);
        if (!source.IsAlive()) return;
        if (complete && onComplete) Guarded(source.OwnerType(), onComplete);
        // Runs after a completed tween as well as a cut one; OnComplete and the task need
        // completion.
        if (onKill) Guarded(source.OwnerType(), onKill);
        if (complete && completion) completion->SetResult();
    }

    int ActiveCount() {
        int count = 0;
        for (const SlotId id : _active)
            if (const Record* record = Find(id); record && record->IsAlive()) ++count;
        return count;
    }

private:
    void StepAll() {
        // The count is fixed first, so a tween started by a callback waits for the next frame. An
        // index is used because such a start may reallocate the list.
        for (std::size_t i = 0, count = _active.size(); i < count; ++i) {
            if (Record* record = Find(_active[i])) Step(*record);
        }
        // Ended tweens leave the list only here, since removing them during the pass would shift
        // the indices.
        std::erase_if(_active, [this](SlotId id) { return !Find(id); });
    }

    void Step(Record& record) {
        if (!record.IsAlive()) return Release(record);
        const double run = record.Elapsed() - record.delay;
        if (run + Slack < 0) return;
        if (!record.isStarted && !Begin(record)) return;
        // Comes before the division below, and ends the tween at once even if it is set to loop
        // forever.
        if (record.duration <= 0) return Finish(record, true);

        // With a duration of 2 and a run of 2.5, one round is done and 0.25 of the next. A yoyo
        // plays odd rounds backwards, so it is driven at 0.75.
        const double rounds = std::floor((run + Slack) / record.duration);
        if (record.loops != Tween::Forever && rounds >= record.loops) return Finish(record, true);
        record.completedLoops = static_cast<int>(rounds);
        // The slack can count a round just before it is over, which would leave a tiny negative
        // remainder.
        const auto within = std::max(0.0f, static_cast<float>(run / record.duration - rounds));
        const bool isBackwards = record.loopType == LoopType::Yoyo && record.completedLoops % 2 == 1;
        Drive(record, isBackwards ? 1 - within : within);
    }

    bool Begin(Record& record) {
        // Set before the call, so that a drive which completes its own tween is not begun a second
        // time.
        record.isStarted = true;
        return Call(record, true, 0);
    }

    void Drive(Record& record, float progress) { Call(record, false, record.Eased(progress)); }

    /// A drive that throws is reported once and its tween dropped. The drive is held outside the record while it runs,
    /// since it may kill its own tween.
    bool Call(Record& record, bool begin, float progress) {
        const SlotId id = record.id;
        const auto isSame = [this, &record, id] { return Find(id) == &record; };
        TweenDrive drive = std::move(record.drive);
        try {
            drive(begin, progress);
        } catch (...) {
            Errors::Report(record.target.OwnerType(), std::current_exception());
            if (isSame()) Release(record);
            return false;
        }
        // Putting the drive back now could write it into another tween's record.
        if (!isSame()) return false;
        record.drive = std::move(drive);
        return true;
    }

    void Release(Record& record) { _records.Remove(record.id); }

    SlotList<Record> _records;
    std::vector<SlotId> _active;
};

Store& Tweens() {
    return Immortal<Store>();
}

}  // namespace

Tween StartTween(Lifetime target, float duration, TweenDrive drive) {
    const Record& record = Tweens().Add(target, duration, std::move(drive));
    return {record.id.slot, record.id.generation};
}

namespace {

/// Applies `change` to a tween that has not ended.
template <class Change>
Tween& Edit(Tween& tween, std::uint32_t slot, std::uint32_t generation, Change&& change) {
    // The change runs before Edit returns, which lets the setters capture their arguments by
    // reference and move from them.
    if (Record* record = Tweens().Find({slot, generation})) change(*record);
    return tween;
}

}  // namespace

bool Tween::IsActive() const {
    const Record* record = Tweens().Find({_slot, _generation});
    return record && record->IsAlive();
}

int Tween::CompletedLoops() const {
    const Record* record = Tweens().Find({_slot, _generation});
    return record ? record->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
    return Edit(*this, _slot, _generation, [ease](Record& record) {
        record.ease = ease;
        // Without this an earlier curve would still be used instead of the ease.
        record.curve.reset();
    });
}

Tween& Tween::SetEase(Curve curve) {
    return Edit(*this, _slot, _generation, [&curve](Record& record) { record.curve = std::move(curve); });
}

Tween& Tween::SetDelay(float seconds) {
    // Counted from when the tween was made, not from this call.
    return Edit(*this, _slot, _generation, [seconds](Record& record) { record.delay = seconds; });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Edit(*this, _slot, _generation, [loops, type](Record& record) {
        // Zero rounds become one, and a negative number means without end.
        record.loops = loops < 0 ? Forever : std::max(loops, 1);
        record.loopType = type;
    });
}

Tween& Tween::SetRealTime(bool isRealTime) {
    return Edit(*this, _slot, _generation, [isRealTime](Record& record) { record.isRealTime = isRealTime; });
}

Tween& Tween::SetOwner(Lifetime owner) {
    return Edit(*this, _slot, _generation, [owner](Record& record) { record.owner = owner; });
}

Tween& Tween::OnComplete(std::function<void()> call) {
    return Edit(*this, _slot, _generation, [&call](Record& record) { record.onComplete = std::move(call); });
}

Tween& Tween::OnKill(std::function<void()> call) {
    return Edit(*this, _slot, _generation, [&call](Record& record) { record.onKill = std::move(call); });
}

void Tween::Kill(bool complete) const {
    if (Record* record = Tweens().Find({_slot, _generation})) Tweens().Finish(*record, complete);
}

Task<> Tween::Completion() const {
    Record* record = Tweens().Find({_slot, _generation});
    // For a tween that is over, the task belongs to a new source that nothing here completes.
    if (!record || !record->IsAlive()) return CompletionSource<>().GetTask();
    // Made on first request and then shared by later callers.
    if (!record->completion) record->completion.emplace();
    return record->completion->GetTask();
}

int ActiveTweenCount() {
    return Tweens().ActiveCount();
}

}  // namespace engine

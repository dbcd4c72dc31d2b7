/*
 * Binds a popup to a cooldown target and to the chronometer that times it. `SetCard` wires the
 * events, each change rewrites the remaining time, and the end event starts a shrink that finishes
 * in `OnPopupClosed`. The text is computed from the target's own duration, not from the
 * chronometer's target time.
 */
#include "metagame/popups/cooldown_popup.h"

#include "engine/tween/tweens.h"

namespace metagame {

void CooldownPopupBase::SetCard(ICooldownTarget& target, std::shared_ptr<Chronometer> chronometer) {
    CurrentCooldownTarget = {&target, target.CooldownLifetime()};
    // Lets go of the chronometer of an earlier card; otherwise its ticks would go on rewriting the
    // text and its end would close the popup.
    if (_chronometer) {
        _chronometer->OnChangeTime.Unsubscribe(this);
        _chronometer->OnTickingEnd.Unsubscribe(this);
        _chronometer->OnTickingStart.Unsubscribe(this);
    }
    _chronometer = std::move(chronometer);
    if (cooldownName) cooldownName->text = target.GetName();
    if (cooldownImage && !target.GetSprite().empty()) cooldownImage->icon = "icons/" + target.GetSprite();
    if (!_chronometer) return;
    _chronometer->OnChangeTime.Subscribe(this, &CooldownPopupBase::ChangeCounterText);
    _chronometer->OnTickingEnd.Subscribe(this, &CooldownPopupBase::OnTickingEnd);
    _chronometer->OnTickingStart.Subscribe(this, [](Chronometer&) {});
    // Fills the text now, because the next change event may be a tick away, or further while
    // paused.
    ChangeCounterText(*_chronometer, _chronometer->CurrentTime());
}

void CooldownPopupBase::ChangeCounterText(Chronometer&, float elapsed) {
    if (!counterTextField || !CurrentCooldownTarget) return;
    const int remaining = CurrentCooldownTarget->GetDuration() - engine::Saturate<int>(elapsed);
    counterTextField->text = TimeHelper::ConvertSecondsToTimerString(std::max(remaining, 0));
}

void CooldownPopupBase::OnTickingEnd(Chronometer&) {
    ShrinkAndClose();
}

engine::Task<> CooldownPopupBase::ShrinkAndClose() {
    if (midGroundImage) {
        engine::Ref<engine::GameObject> panel = midGroundImage;
        const engine::Vec3 start = panel->LocalScale();
        // The panel keeps its scale for the frame of the last tick, and shrinks from the next.
        co_await engine::TweenRoutine(*this, panel.GetLifetime(), CloseSeconds, 0, [=, this](float share) {
            if (share > 0)
                panel->SetLocalScale({start.x - start.x * closeCurveX.Evaluate(share),
                                      start.y - start.y * closeCurveY.Evaluate(share),
                                      start.z - start.z * closeCurveZ.Evaluate(share)});
        });
        // Ends at exactly zero whatever the curves give at 1. The panel is tested again because it
        // may be gone after the wait.
        if (panel) panel->SetLocalScale(0);
    }
    OnPopupClosed();
}

}  // namespace metagame

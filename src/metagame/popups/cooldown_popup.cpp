#include "metagame/popups/cooldown_popup.h"

namespace metagame {

void CooldownPopupBase::SetCard(ICooldownTarget& target, std::shared_ptr<Chronometer> chronometer) {
    CurrentCooldownTarget = {&target, target.CooldownLifetime()};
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
        engine::GameObject& panel = *midGroundImage;
        const engine::Vec3 start = panel.LocalScale();
        float timer = 0;
        while (timer < CloseSeconds) {
            co_await engine::EndOfFrame();
            timer += engine::Time::Delta();
            const float share = std::min(timer / CloseSeconds, 1.0f);
            panel.SetLocalScale({start.x - start.x * closeCurveX.Evaluate(share),
                                 start.y - start.y * closeCurveY.Evaluate(share),
                                 start.z - start.z * closeCurveZ.Evaluate(share)});
        }
        panel.SetLocalScale(0);
    }
    OnPopupClosed();
}

}  // namespace metagame

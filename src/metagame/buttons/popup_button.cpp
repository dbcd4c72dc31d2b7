/*
 * Runs the finished state of popup buttons and the countdown of timer buttons. StartTimer creates
 * a chronometer whose counts reach CountTimerWithChronometer, while CountTimer is stepped by its
 * caller. Both set the remaining time and hand over to ShowRemaining, which draws it and ends the
 * timer once nothing is left.
 */
#include "metagame/buttons/popup_button.h"

#include "engine/scene/required_fields.h"
#include "metagame/popups/chronometer.h"
#include "metagame/popups/popup_manager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace metagame {
namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool isShown) {
    for (const auto& object : objects)
        if (object) object->SetActive(isShown);
}

}  // namespace

void PopupButtonBase::OnCreate() {
    if (!button) return;
    // Kept because OnFinished overwrites the colour with white and OnFinishedRevert needs the
    // original back.
    _defaultDisableColor = button->disabledColor;
    button->OnClick.Subscribe(this, &PopupButtonBase::OnButtonPressed);
}

void PopupButtonBase::ChangeButtonText(std::string text) {
    if (buttonText) buttonText->text = std::move(text);
}

void PopupButtonBase::OnFinished() {
    if (button) {
        button->interactable = false;
        button->disabledColor = engine::White;
    }
    ShowAll(openOnFinished, true);
    ShowAll(closeOnFinished, false);
}

void PopupButtonBase::OnFinishedRevert() {
    if (button) {
        button->interactable = true;
        button->disabledColor = _defaultDisableColor;
    }
    ShowAll(openOnFinished, false);
    ShowAll(closeOnFinished, true);
}

void UnlockRewardButton::ChangeCounter(int currentCount, int maxCount) {
    if (counterTextField) counterTextField->text = fmt::format("{}/{}", currentCount, maxCount);
}

void TimerPopupButtonBase::StartTimer(int duration) {
    TargetDuration = duration;
    EnableTimer = true;
    StartTime = static_cast<int>(engine::Time::Now());
    RemainingDuration = static_cast<float>(duration);
    // Called after the fields are set, so the action sees the new duration, but before
    // CurrentChronometer is replaced.
    if (OnTimerStartedAction) OnTimerStartedAction();
    // With a popup manager the count is tied to the manager's lifetime instead of this button's.
    const engine::Lifetime host = PopupManager::Instance ? engine::Lifetime(PopupManager::Instance.Get()) : this;
    auto chronometer = std::make_shared<Chronometer>(static_cast<float>(TargetDuration), Chronometer::DefaultTickRate);
    // Has to be stored before the run starts, since counts from any chronometer other than the
    // current one are dropped.
    CurrentChronometer = chronometer;
    chronometer->OnChangeTime.Subscribe(this, &TimerPopupButtonBase::CountTimerWithChronometer);
    // A chronometer of no length ends before its first count; the button still finishes then.
    chronometer->OnTickingEnd.Subscribe(this, [this](Chronometer& sender) {
        // EnableTimer is already false when a count has finished the timer, which keeps the end
        // event from finishing it twice.
        if (EnableTimer) CountTimerWithChronometer(sender, sender.TargetTime());
    });
    Chronometer::Run(host, chronometer);
}

void TimerPopupButtonBase::CountTimerWithChronometer(Chronometer& sender, float currentTime) {
    // A chronometer that an earlier start left running counts for nobody.
    if (CurrentChronometer.get() != &sender) return;
    // Worked out anew from the elapsed time, so no error adds up: 30 seconds with 12 elapsed leave
    // 18.
    RemainingDuration = static_cast<float>(TargetDuration) - currentTime;
    ShowRemaining();
}

void TimerPopupButtonBase::CountTimer() {
    RemainingDuration -= engine::Time::Delta();
    ShowRemaining();
}

void TimerPopupButtonBase::ShowRemaining() {
    // Rounds to the nearest second, so 17.6 left is shown as 18, and the text can reach zero up to
    // half a second before the timer ends.
    if (timerCounterTextField)
        timerCounterTextField->text =
            TimeHelper::ConvertSecondsToTimerString(static_cast<int>(std::nearbyint(RemainingDuration)));
    // A target of 0 would divide by zero and shows an empty fill instead; 7.5 left of 30 gives
    // 0.25.
    if (timerFillImage)
        timerFillImage->fillAmount =
            TargetDuration == 0 ? 0 : std::clamp(RemainingDuration / static_cast<float>(TargetDuration), 0.0f, 1.0f);
    // Must stay last, because finishing clears TargetDuration, which the fill above divides by.
    if (RemainingDuration <= 0) OnTimerFinished();
}

void TimerPopupButtonBase::OnTimerFinished() {
    CurrentChronometer.reset();
    TargetDuration = 0;
    EnableTimer = false;
    // Runs after the state is cleared, so an action that starts the timer again keeps its new
    // values.
    if (OnTimerFinishedAction) OnTimerFinishedAction();
}

namespace {

// The methods tolerate a missing button, but then no click is subscribed, so the field is listed
// here.
const engine::Requires<PopupButtonBase> popupButtonBaseNeeds([](const PopupButtonBase& button,
                                                                engine::RequiredFields& field) {
    field("button", button.button);
});

const engine::Requires<UnlockRewardButton> unlockRewardButtonNeeds([](const UnlockRewardButton& button,
                                                                      engine::RequiredFields& field) {
    field("counterTextField", button.counterTextField);
});

}  // namespace

}  // namespace metagame

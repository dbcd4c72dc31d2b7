#pragma once

#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

#include <functional>
#include <memory>
#include <vector>

namespace metagame {

class Chronometer;

/// How an upgrade card buys: at once, or through a timer button.
enum class PopupButtonInteractionType { Direct = 0, WithTimer = 1 };

/// A button of a popup or card, with its text and what it shows and hides once it has done its job. The cards bind
/// their own handlers to the button's click.
class PopupButtonBase : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;  ///< May be unset.
    std::vector<engine::Ref<engine::GameObject>> openOnFinished;
    std::vector<engine::Ref<engine::GameObject>> closeOnFinished;

    engine::Button* Button() const { return button.Get(); }
    engine::Text* ButtonText() const { return buttonText.Get(); }
    engine::Color DefaultDisableColor() const { return _defaultDisableColor; }

    virtual void ChangeButtonText(std::string text);
    virtual void OnButtonPressed() {}
    /// No longer pressable, yet not greyed, with its finished objects shown.
    virtual void OnFinished();
    virtual void OnFinishedRevert();

protected:
    void OnCreate() override;

private:
    engine::Color _defaultDisableColor{};
};

class DefaultPopupButton : public PopupButtonBase {};
class DirectPopupButton : public PopupButtonBase {};
class PricePopupButton : public PopupButtonBase {};
class RewardedButtonBase : public PopupButtonBase {};

/// Unlocks after several rewarded advertisements, and counts them.
class UnlockRewardButton : public PopupButtonBase {
public:
    engine::Ref<engine::Text> counterTextField;

    /// Shows "1/3" and the like.
    void ChangeCounter(int currentCount, int maxCount);
    virtual void OnLocked() {}
    virtual void OnUnlocked() {}
};

/// A button that counts a duration down on its text and fill image, on a chronometer hosted by the popup manager.
class TimerPopupButtonBase : public PopupButtonBase {
public:
    engine::Ref<engine::UiImage> timerFillImage;
    engine::Ref<engine::Text> timerCounterTextField;

    std::shared_ptr<Chronometer> CurrentChronometer;
    int TargetDuration = 0;  ///< Seconds.
    int StartTime = 0;       ///< Whole seconds of game time.
    float RemainingDuration = 0;
    bool EnableTimer = false;

    std::function<void()> OnTimerStartedAction;
    std::function<void()> OnTimerFinishedAction;

    virtual void StartTimer(int duration);
    /// The frame-driven count, for a caller that steps it itself.
    virtual void CountTimer();
    virtual void CountTimerWithChronometer(Chronometer& sender, float currentTime);
    virtual void OnTimerFinished();
    void OnFinished() override { PopupButtonBase::OnFinished(); }

private:
    void ShowRemaining();
};

class DefaultTimerButton : public TimerPopupButtonBase {};

}  // namespace metagame

/*
 * Checks popup buttons and popups built from bare objects: a timer button, the finished look of a
 * price button, and claim popups opened by a PopupManager. StartTimer sets CurrentChronometer, and
 * the counter text and fill image follow the seconds counted until the finished action is called.
 * The popups are made by blueprint functions that the manager holds by type, and the skip button
 * shows up as simulated time passes.
 */
#include "metagame/buttons/popup_button.h"
#include "metagame/popups/popup_claim_base.h"
#include "metagame/popups/popup_manager.h"
#include "support/engine_test.h"

namespace test {
namespace {

using metagame::PopupType;
using metagame::TimerPopupButtonBase;

using PopupButtonTest = EngineTest;

// Wires up the button, fill image and counter that the timer works with, but does not start it.
TimerPopupButtonBase& BuildTimerButton() {
    TimerPopupButtonBase* timer = nullptr;
    World::Get().Build([&] {
        GameObject& root = GameObject::Create("timer");
        timer = &root.Add<metagame::DefaultTimerButton>();
        timer->button = root.Add<Button>();
        timer->timerFillImage = root.AddChild("fill").Add<UiImage>();
        timer->timerCounterTextField = root.AddChild("counter").Add<Text>();
    });
    return *timer;
}

TEST_F(PopupButtonTest, TimerCountsDownRoundingHalvesToEvenAndFinishes) {
    TimerPopupButtonBase& timer = BuildTimerButton();
    int started = 0, finished = 0;
    timer.OnTimerStartedAction = [&] { ++started; };
    timer.OnTimerFinishedAction = [&] { ++finished; };
    timer.StartTimer(10);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(timer.EnableTimer);

    auto& chronometer = *timer.CurrentChronometer;
    // Called by hand with the elapsed seconds: 10 - 2.5 leaves 7.5, which rounds to the even 8,
    // and a fill of 7.5 / 10. In the next call 6.5 is left and goes down to 6, where rounding
    // halves up would show 7.
    timer.CountTimerWithChronometer(chronometer, 2.5f);
    EXPECT_EQ(timer.timerCounterTextField->text, "0:08");
    EXPECT_FLOAT_EQ(timer.timerFillImage->fillAmount, 0.75f);
    timer.CountTimerWithChronometer(chronometer, 3.5f);
    EXPECT_EQ(timer.timerCounterTextField->text, "0:06");

    // The calls by hand let no time pass, so the full 10 s still have to run, plus a little slack.
    StepSeconds(10.3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timer.EnableTimer);
    EXPECT_FALSE(timer.CurrentChronometer);
    EXPECT_EQ(timer.timerCounterTextField->text, "0:00");
}

TEST_F(PopupButtonTest, TimerOfNoLengthFinishesAtOnceAndAnOldChronometerIsIgnored) {
    TimerPopupButtonBase& timer = BuildTimerButton();
    int finished = 0;
    timer.OnTimerFinishedAction = [&] { ++finished; };
    // Finishes inside the call, without a step, and the fill is a plain 0 although the length it
    // would be divided by is 0.
    timer.StartTimer(0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(timer.timerFillImage->fillAmount, 0);

    timer.StartTimer(2);
    StepSeconds(0.5);
    timer.StartTimer(5);
    // The first timer's 2 s run out 1.5 s into this wait. The second has 5 - 2 = 3 s left after
    // it, which is what the counter shows.
    StepSeconds(2);
    // The first start's chronometer ended meanwhile without finishing the second.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(timer.EnableTimer);
    EXPECT_EQ(timer.timerCounterTextField->text, "0:03");
}

TEST_F(PopupButtonTest, FinishedButtonIsNotGreyedAndShowsItsObjects) {
    metagame::PopupButtonBase* wrapper = nullptr;
    World::Get().Build([&] {
        GameObject& root = GameObject::Create("buy");
        wrapper = &root.Add<metagame::PricePopupButton>();
        wrapper->button = root.Add<Button>();
        wrapper->openOnFinished = {root.AddChild("tick")};
        wrapper->closeOnFinished = {root.AddChild("price")};
    });
    // Kept for the comparison below: OnFinished turns disabledColor white so that the switched-off
    // button is not tinted, and OnFinishedRevert has to bring this value back.
    const Color greyed = wrapper->button->disabledColor;
    wrapper->OnFinished();
    EXPECT_FALSE(wrapper->button->interactable);
    EXPECT_EQ(wrapper->button->disabledColor, White);
    EXPECT_TRUE(wrapper->openOnFinished[0]->IsActiveSelf());
    EXPECT_FALSE(wrapper->closeOnFinished[0]->IsActiveSelf());
    wrapper->OnFinishedRevert();
    EXPECT_TRUE(wrapper->button->interactable);
    EXPECT_EQ(wrapper->button->disabledColor, greyed);
    EXPECT_FALSE(wrapper->openOnFinished[0]->IsActiveSelf());
    EXPECT_TRUE(wrapper->closeOnFinished[0]->IsActiveSelf());
}

TEST_F(PopupButtonTest, ClaimPopupShowsItsSkipButtonAfterTheOpeningAndDelay) {
    metagame::PopupManager* manager = nullptr;
    const auto claim = [](bool hasSkipButton) {
        // Captured by value, since the outer call has returned by the time the manager runs the
        // blueprint.
        return [hasSkipButton](GameObject& root) -> metagame::PopupBase& {
            auto& popup = root.Add<metagame::PopupShowroomBase>();
            popup.hasSkipButton = hasSkipButton;
            popup.isRewarded = true;
            popup.midGroundImage = root.AddChild("panel");
            popup.normalClaimButton = root.AddChild("claim").Add<Button>();
            popup.rewardedClaimButton = root.AddChild("rewarded").Add<Button>();
            popup.skipButton = root.AddChild("skip").Add<Button>();
            popup.showRoomObjectSpawnParent = root.AddChild("showroom");
            return popup;
        };
    };
    World::Get().Build([&] {
        manager = &GameObject::Create("popups").Add<metagame::PopupManager>();
        manager->popupBaseList = {{PopupType::PopupClaim, claim(true)}, {PopupType::Offer, claim(false)}};
    });
    auto& withSkip = dynamic_cast<metagame::PopupShowroomBase&>(manager->LoadPopup(PopupType::PopupClaim));
    auto& withoutSkip = dynamic_cast<metagame::PopupClaimBase&>(manager->LoadPopup(PopupType::Offer));
    EXPECT_TRUE(withSkip.rewardedClaimButton->Object().IsActiveSelf());
    EXPECT_FALSE(withSkip.normalClaimButton->Object().IsActiveSelf());
    EXPECT_FALSE(withSkip.skipButton->Object().IsActiveSelf());
    // The checks at 1.9 s and 2.1 s bracket the moment the skip button appears, about 2 s after
    // loading.
    StepSeconds(1.9);
    EXPECT_FALSE(withSkip.skipButton->Object().IsActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(withSkip.skipButton->Object().IsActiveSelf());
    EXPECT_FALSE(withoutSkip.skipButton->Object().IsActiveSelf());

    const auto shown = [](std::string name) {
        return [name](GameObject& root) -> GameObject& {
            root.name = name;
            root.AddChild("part");
            return root;
        };
    };
    withSkip.SetShowroom(shown("first"));
    withSkip.SetShowroom(shown("second"));
    // The first object has to be gone before the children are counted.
    Step();
    const auto children = withSkip.showRoomObjectSpawnParent->Children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->name, "second");
    // Looks one level below the shown object, as the layer has to reach its children and not stop
    // at the root.
    EXPECT_EQ(children[0]->Children()[0]->layer, metagame::PopupBase::PopupLayer);

    withSkip.skipButton->OnClick.Raise();
    EXPECT_FALSE(withSkip.IsOpen());
}

}  // namespace
}  // namespace test

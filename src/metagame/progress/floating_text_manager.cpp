/*
 * Plays short-lived UI texts, each a copy of a template that a coroutine animates frame by frame
 * and then destroys. Both routines advance a timer by game time multiplied by fadeSpeed and
 * compare it with the duration, so a duration of 5 at speed 5 lasts about one second. A combo text
 * goes through that span twice, first appearing and then flying to its target, where it pulses the
 * timer label through ProgressManager.
 */
#include "metagame/progress/floating_text_manager.h"

#include "metagame/progress/progress_manager.h"

namespace metagame {
namespace {

constexpr float AppearScale = 1.2f;
constexpr float FadeFrom = 0.75f;  ///< Share of the duration after which a text fades.
constexpr float BoingAt = 0.85f;   ///< Share of the flight at which the target label pulses.
constexpr float ComboFadeIn = 0.25f;

void SetAlpha(engine::Text& text, float alpha) {
    text.color.a = alpha;
}

}  // namespace

void FloatingTextManager::OnDestroy() {
    // A manager created later may already have taken Instance, so only the current holder clears
    // it.
    if (Instance.Get() == this) Instance = {};
}

void FloatingTextManager::PlayFloatingText(std::string text, float duration, engine::Vec3, engine::GameObject* parent,
                                           bool, float fadeSpeed) {
    // Both routines divide by the duration, so zero must stop here.
    if (!floatingTextTemplate || duration <= 0) return;
    engine::Text& copy = engine::Instantiate(floatingTextTemplate, parent);
    copy.text = std::move(text);
    FloatingRoutine(copy, duration, fadeSpeed);
}

engine::Task<> FloatingTextManager::FloatingRoutine(engine::Ref<engine::Text> copy, float duration, float fadeSpeed) {
    const engine::Vec3 fullScale = copy->Object().LocalScale() * AppearScale;
    copy->Object().SetLocalScale(0);
    const float alpha = copy->color.a;
    float timer = 0;
    // The text can be destroyed during the wait below, so the reference is tested again on each
    // pass.
    while (copy) {
        timer += engine::Time::Delta() * fadeSpeed;
        copy->Object().SetLocalScale(fullScale * engine::Clamp01(textCurve.Evaluate(timer / duration)));
        // With a duration of 4 the fade starts at 3, and at 3.5 half of the alpha is left.
        if (timer >= FadeFrom * duration)
            SetAlpha(*copy, alpha * (1 - engine::Clamp01((timer - FadeFrom * duration) / ((1 - FadeFrom) * duration))));
        if (timer >= duration) {
            copy->Object().Destroy();
            co_return;
        }
        co_await engine::EndOfFrame();
    }
}

void FloatingTextManager::PlayComboText(int, std::string text, float duration, engine::GameObject* startParent,
                                        engine::GameObject* targetParent, float fadeSpeed) {
    if (!comboTextTemplate || duration <= 0) return;
    engine::Text& copy = engine::Instantiate(comboTextTemplate, startParent);
    copy.Object().SetLocalPosition({});
    copy.text = std::move(text);
    ComboRoutine(copy, duration, targetParent, fadeSpeed);
}

engine::Task<> FloatingTextManager::ComboRoutine(engine::Ref<engine::Text> copy, float duration,
                                                 engine::Ref<engine::GameObject> target, float fadeSpeed) {
    const engine::Vec3 fullScale = copy->Object().LocalScale() * AppearScale;
    copy->Object().SetLocalScale(0);
    const float alpha = copy->color.a;
    SetAlpha(*copy, 0);
    float timer = 0;
    while (copy && timer < duration) {
        timer += engine::Time::Delta() * fadeSpeed;
        copy->Object().SetLocalScale(fullScale * engine::Clamp01(textCurve.Evaluate(timer / duration)));
        if (timer <= ComboFadeIn * duration) SetAlpha(*copy, alpha * engine::Clamp01(timer / (ComboFadeIn * duration)));
        if (timer < duration) co_await engine::EndOfFrame();
    }
    if (!copy) co_return;
    // The fade-in can stop short: at duration 5 it ends at 1.25, and a step from 1.2 to 1.3 leaves
    // 0.96 of the alpha.
    SetAlpha(*copy, alpha);
    timer = 0;
    // Keeping the world pose turns the local position into the offset from the label, so shrinking
    // it to zero lands the text there. It must be read after this change of parent.
    if (target) copy->Object().SetParent(target.Get(), engine::Keep::WorldPose);
    const engine::Vec3 from = copy->Object().LocalPosition();
    const engine::Vec3 scale = copy->Object().LocalScale();
    bool hasBoinged = false;
    while (copy) {
        timer += engine::Time::Delta() * fadeSpeed;
        const float share = engine::Clamp01(timer / duration);
        copy->Object().SetLocalPosition(from * (1 - engine::Clamp01(returnBackCurve.Evaluate(share))));
        copy->Object().SetLocalScale(scale * (1 - share));
        // The factor 4 is 1 / (1 - FadeFrom) and has to change with it.
        if (timer >= FadeFrom * duration)
            SetAlpha(*copy, alpha * (1 - engine::Clamp01((timer / duration - FadeFrom) * 4)));
        // Tested before the end of the flight, so a long frame that passes both marks still pulses
        // once.
        if (!hasBoinged && timer >= BoingAt * duration) {
            hasBoinged = true;
            if (ProgressManager* progress = ProgressManager::Instance.Get()) progress->PlayBoingTimer();
        }
        if (timer >= duration) {
            copy->Object().Destroy();
            co_return;
        }
        co_await engine::EndOfFrame();
    }
}

}  // namespace metagame

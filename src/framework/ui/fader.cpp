/*
 * Fades a group's alpha over several frames with coroutines and switches the covering image on and
 * off around them. RunFade does the stepping and holds _isFading while it runs, which is the flag
 * that Fade and FadeInOut check before starting.
 */
#include "framework/ui/fader.h"

namespace framework {
namespace {

/// Smooth start and end: 3u² - 2u³.
float EaseInOut(float start, float end, float elapsed, float duration) {
    // Checked before the division, so a duration of 0 cannot divide by zero and a late frame
    // cannot overshoot.
    if (duration <= 0 || elapsed >= duration) return end;
    const float u = elapsed / duration;
    // From 0 to 1, a quarter of the way gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    return start + (end - start) * (3 * u * u - 2 * u * u * u);
}

}  // namespace

void Fader::OnCreate() {
    _fadeImg = Object().Get<engine::UiImage>();
    if (!_fadeImg) throw std::logic_error("FadeImg not found! From Fader!");
    _canvasGroup = Object().Get<engine::Group>();
    if (!_canvasGroup) throw std::logic_error("CanvasGroup not found! From Fader!");
    SetAlpha(0);
}

void Fader::FadeInOut() {
    if (!_isFading) FadeInWaitFadeOut();
}

void Fader::Fade() {
    if (_isFading) return;
    _isFadeIn = !_isFadeIn;
    ShowCover(true);
    RunFade(_isFadeIn ? 1.0f : 0.0f, _isFadeIn ? fadeInDuration : fadeOutDuration);
}

engine::Task<> Fader::FadeInWaitFadeOut() {
    ShowCover(true);
    RunFade(1, fadeInDuration);
    // The fade in is not awaited, so this wait spans it plus the covered time: with 0.5 and 0,
    // uncovering starts after 0.5 seconds.
    co_await engine::Seconds(fadeInDuration + waitDuration);
    co_await RunFade(0, fadeOutDuration);
    ShowCover(false);
}

engine::Task<> Fader::RunFade(float endAlpha, float duration) {
    _isFading = true;
    // Starting from the alpha on screen avoids a jump.
    const float startAlpha = Alpha();
    float elapsed = 0;
    // A fade of no length still reaches its end value.
    do {
        elapsed += engine::Time::Delta();
        SetAlpha(EaseInOut(startAlpha, endAlpha, elapsed, duration));
        if (elapsed < duration) co_await engine::EndOfFrame();
    } while (elapsed < duration);
    _isFading = false;
}

void Fader::SetAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->alpha = alpha;
}

void Fader::ShowCover(bool isShown) {
    if (_fadeImg) _fadeImg->SetEnabled(isShown);
}

}  // namespace framework

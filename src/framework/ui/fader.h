#pragma once

#include "engine/engine.h"

namespace framework {

/// The full-screen fade that covers every level change. `Alpha` is the cover's opacity, from 0 to 1.
class Fader : public engine::Component {
public:
    float fadeInDuration = 0.5f;  ///< Game seconds.
    float waitDuration = 0;       ///< Game seconds with the screen covered.
    float fadeOutDuration = 0.5f;
    /// The cover, shown only while a fade runs.
    engine::Ref<engine::GameObject> fadeImage;

    float FadeInDuration() const { return fadeInDuration; }
    float WaitDuration() const { return waitDuration; }
    float FadeOutDuration() const { return fadeOutDuration; }
    float Alpha() const { return _alpha; }
    bool IsFading() const { return _isFading; }

    /// Covers the screen, waits, and uncovers it. Ignored while a fade runs.
    void FadeInOut();
    /// Fades the other way from the last time. Ignored while a fade runs.
    void Fade();

    /// Raised with every change of the cover's opacity.
    engine::Event<float> OnAlphaChanged;

private:
    void OnCreate() override;
    engine::Task<> FadeInWaitFadeOut();
    engine::Task<> RunFade(float endAlpha, float duration);
    void SetAlpha(float alpha);
    void ShowCover(bool isShown);

    float _alpha = 0;
    bool _isFadeIn = false;
    bool _isFading = false;
};

}  // namespace framework

#pragma once

#include "engine/engine.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_image.h"

namespace framework {

/// The full-screen fade that covers every level change. It sits beside a full-screen image and the group whose alpha,
/// from 0 to 1, covers the screen.
class Fader : public engine::Component {
public:
    float fadeInDuration = 0.5f;  ///< Game seconds.
    float waitDuration = 0;       ///< Game seconds with the screen covered.
    float fadeOutDuration = 0.5f;
    float FadeInDuration() const { return fadeInDuration; }
    float WaitDuration() const { return waitDuration; }
    float FadeOutDuration() const { return fadeOutDuration; }
    float Alpha() const { return _canvasGroup ? _canvasGroup->alpha : 0; }
    bool IsFading() const { return _isFading; }

    /// Covers the screen, waits, and uncovers it. Ignored while a fade runs.
    void FadeInOut();
    /// Fades the other way from the last time. Ignored while a fade runs.
    void Fade();

private:
    void OnCreate() override;
    engine::Task<> FadeInWaitFadeOut();
    engine::Task<> RunFade(float endAlpha, float duration);
    void SetAlpha(float alpha);
    void ShowCover(bool isShown);

    engine::Ref<engine::UiImage> _fadeImg;
    engine::Ref<engine::Group> _canvasGroup;
    bool _isFadeIn = false;
    bool _isFading = false;
};

}  // namespace framework

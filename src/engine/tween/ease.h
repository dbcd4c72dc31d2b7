#pragma once

namespace engine {

/// The shape of a tween's progress. Each one maps 0 to 0 and 1 to 1; back and elastic ones overshoot between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,  ///< Flickers twice on its way, as a light that comes on.
    InFlash,
    OutFlash,
    InOutFlash,
};

/// The eased value of a progress from 0 to 1.
float EaseValue(Ease ease, float progress);

}  // namespace engine

#pragma once

#include "platform/mediation.h"

namespace ads {

/// The bridge to the native side's ads controller. Main thread only.
struct PentraxAdsAndroid {
    /// Makes the controller; a failure is logged and leaves none. The wrapper's creation step calls it.
    static void Init();
    /// Density-independent points to pixels; 0 while there is no controller.
    static float ConvertDpToPixel(float dp);

    static platform::NativeAds* pentraxAdsAndroidController;
};

}  // namespace ads

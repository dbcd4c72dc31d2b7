/*
 * Bridges the ads code to the platform's native ads controller, which Init must fetch before
 * ConvertDpToPixel can give anything but 0.
 */
#include "ads/wrapper/pentrax_ads_android.h"

#include "ads/wrapper/prelude.h"

namespace ads {

platform::NativeAds* PentraxAdsAndroid::pentraxAdsAndroidController = nullptr;

void PentraxAdsAndroid::Init() {
    try {
        platform::NativeAds& controller = platform::AdNativeAds();
        controller.Init();
        // Stored only after Init has returned, so a throw never publishes a half-started
        // controller.
        pentraxAdsAndroidController = &controller;
    } catch (const std::exception& error) {
        Log::Error("The native ads controller could not be made: {}", error.what());
    }
}

float PentraxAdsAndroid::ConvertDpToPixel(float dp) {
    return pentraxAdsAndroidController ? pentraxAdsAndroidController->DpToPixels(dp) : 0;
}

}  // namespace ads

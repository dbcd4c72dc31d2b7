#pragma once

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/engine.h"

#include <vector>

namespace engine {
class AudioSource;
class UiImage;
}  // namespace engine

namespace publisher {

using namespace engine;

/// The publisher's own look on the splash.
struct TundrelBrandingDefaults {
    static constexpr bool PentraxLogoEnabledByDefault = true;
    static constexpr Color PentraxBackgroundColor{48.0f / 255, 24.0f / 255, 103.0f / 255, 1};
};

struct LogoColor {
    float r = TundrelBrandingDefaults::PentraxBackgroundColor.r;
    float g = TundrelBrandingDefaults::PentraxBackgroundColor.g;
    float b = TundrelBrandingDefaults::PentraxBackgroundColor.b;
    float a = 1;

    void Fields(JsonFields& field) { field("r", r)("g", g)("b", b)("a", a); }
};

/// The build's branding file.
struct LogoEditorSettingsModel {
    bool isPentraxLogoEnabled = TundrelBrandingDefaults::PentraxLogoEnabledByDefault;
    LogoColor backgroundColor;

    void Fields(JsonFields& field) {
        field("isPentraxLogoEnabled", isPentraxLogoEnabled)("backgroundColor", backgroundColor);
    }
};

/// Shows the studio's logo on the splash when the build has one, and applies the branding file: the camera's colour
/// and whether the publisher's logo shows.
class TundrelStudioLogoHelper final : public Component {
public:
    static constexpr std::string_view LogoEditorSettingsResourcePath = "TundrelResources/LogoEditorSettings.json";
    static constexpr std::string_view StudioLogoResourcePath = "TundrelResources/StudioLogo.png";
    static constexpr float AnchoredYPentraxLogo = -60;
    static constexpr float AnchoredYCustomLogo = 0;
    static constexpr float CanvasScale = 0.1f;  ///< Metres of a canvas unit.

    Ref<GameObject> canvas;
    Ref<UiImage> logoImage;
    std::vector<Ref<GameObject>> pentraxLogo;

    void ApplyBrandingSettings(const LogoEditorSettingsModel& settings);
    /// The camera clears to the publisher's colour while its logo shows, else to the build's colour.
    void ApplyMainCameraBackground(const LogoEditorSettingsModel& settings, bool pentraxLogoEnabled);
    /// The studio logo moves down to make room above it for the publisher's logo.
    void ApplyLogoImageYOffset(bool pentraxLogoEnabled);
    static LogoEditorSettingsModel LoadLogoEditorSettings();
    /// The defaults when the text is blank or does not parse.
    static LogoEditorSettingsModel ParseLogoEditorSettings(std::string_view text);

private:
    void OnEnable() override;
    /// Stands the canvas at the world's origin, before the main camera, a tenth of a metre to its unit.
    void PlaceCanvas();
};

/// Plays its source's sound when an animation asks, if the remote switch and the player's sound allow it.
class PentraxAnimationSound final : public Component {
public:
    Ref<AudioSource> _audioSource;

    void PlaySound();
};

}  // namespace publisher

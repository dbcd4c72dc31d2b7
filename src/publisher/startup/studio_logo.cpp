/*
 * Decides what the splash looks like when the helper is enabled: the presence of the studio's
 * picture settles whether the canvas shows, and the branding settings settle the camera's colour,
 * the picture's height and whether the publisher's logos are active. OnEnable drives these steps,
 * and blank or unparsable settings turn into the defaults on the way, so the steps after it need
 * no error path. The sound component stands apart and has its own gates.
 */
#include "publisher/startup/studio_logo.h"

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/required_fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"

#include <filesystem>

namespace publisher {
namespace {

constexpr std::string_view Tag = "TundrelStudioLogoHelper";

}  // namespace

void TundrelStudioLogoHelper::OnEnable() {
    // Without both references nothing below runs, so the camera and the publisher's logos also
    // keep what the scene gave them.
    if (!canvas || !logoImage) return TundrelLog::LogError(Tag, "Canvas or logoImage reference is missing.");
    std::error_code ignored;
    // This overload reports trouble through the error code instead of throwing; a check that fails
    // gives false and so counts as a missing picture.
    if (!std::filesystem::exists(AssetPath(StudioLogoResourcePath), ignored)) {
        TundrelLog::Log(Tag, "The studio logo is not in the build: the splash canvas is hidden.");
        canvas->SetActive(false);
    } else {
        logoImage->sprite = Sprite::Of(Texture::FromAsset(StudioLogoResourcePath));
        canvas->SetActive(true);
        PlaceCanvas();
        TundrelLog::Log(Tag, "StudioLogo loaded. Applying branding from LogoEditorSettings.");
    }
    // Runs after either branch: a build without a studio picture still gets its background colour
    // and its choice about the publisher's logos.
    ApplyBrandingSettings(LoadLogoEditorSettings());
}

void TundrelStudioLogoHelper::PlaceCanvas() {
    canvas->SetLocalScale(Vec3(CanvasScale));
    canvas->SetLocalPosition(Vec3(0));
    if (auto* node = canvas->Get<RectNode>()) node->size = Vec2(1);
    if (auto* root = canvas->Get<Canvas>()) root->worldCamera = Camera::Main();
}

void TundrelStudioLogoHelper::ApplyBrandingSettings(const LogoEditorSettingsModel& settings) {
    const bool pentraxLogoEnabled = settings.isPentraxLogoEnabled;
    // The colour and the offset come before the test for an empty list, so a helper with no
    // publisher logos still gets both.
    ApplyMainCameraBackground(settings, pentraxLogoEnabled);
    ApplyLogoImageYOffset(pentraxLogoEnabled);
    if (pentraxLogo.empty()) return TundrelLog::Log(Tag, "The publisher logo list is empty.");
    for (const Ref<GameObject>& logo : pentraxLogo)
        if (logo) logo->SetActive(pentraxLogoEnabled);
}

void TundrelStudioLogoHelper::ApplyMainCameraBackground(const LogoEditorSettingsModel& settings,
                                                        bool pentraxLogoEnabled) {
    Camera* camera = Camera::Main();
    if (!camera) return TundrelLog::Log(Tag, "Main camera is null.");
    camera->clearFlags = ClearFlags::SolidColor;
    const LogoColor& color = settings.backgroundColor;
    camera->backgroundColor = pentraxLogoEnabled ? TundrelBrandingDefaults::PentraxBackgroundColor
                                                 : Color{color.r, color.g, color.b, color.a};
}

void TundrelStudioLogoHelper::ApplyLogoImageYOffset(bool pentraxLogoEnabled) {
    if (!logoImage) return TundrelLog::Log(Tag, "logoImage is null.");
    // Both heights are absolute, -60 with the publisher's logo and 0 without it, so a repeated
    // call does not move the picture further.
    if (auto* node = logoImage->Object().Get<RectNode>())
        node->position.y = pentraxLogoEnabled ? AnchoredYPentraxLogo : AnchoredYCustomLogo;
}

LogoEditorSettingsModel TundrelStudioLogoHelper::ParseLogoEditorSettings(std::string_view text) {
    if (IsBlank(text)) {
        TundrelLog::Log(Tag, "LogoEditorSettings text asset missing or empty. Using defaults.");
        return {};
    }
    try {
        const Json json = ParseJson(text);
        // The text "null" is valid JSON and parses without an error, but it holds no settings to
        // read.
        if (json.is_null()) return {};
        return FromJson<LogoEditorSettingsModel>(json);
    } catch (const std::exception& error) {
        TundrelLog::LogError(Tag, std::string("Failed to parse LogoEditorSettings: ") + error.what());
        return {};
    }
}

LogoEditorSettingsModel TundrelStudioLogoHelper::LoadLogoEditorSettings() {
    std::error_code ignored;
    // A missing file is passed on as blank text, so that one place logs the case and picks the
    // defaults.
    if (!std::filesystem::exists(AssetPath(LogoEditorSettingsResourcePath), ignored))
        return ParseLogoEditorSettings("");
    return ParseLogoEditorSettings(ReadAsset(LogoEditorSettingsResourcePath));
}

void PentraxAnimationSound::PlaySound() {
    if (!_audioSource) return TundrelLog::LogError("Audio", "Audio source missing on " + Object().name);
    if (!RemoteConfig::GetInstance().GetBool("animation_sound_enabled", true)) return;
    // A player who has never stored the setting counts as having sound on; only a stored 0 mutes.
    if (StoredSettings::GetInt(TundrelConstants::SoundEnabledKey, 1) == 0) return;
    _audioSource->Play();
}

namespace {

const engine::Requires<TundrelStudioLogoHelper> tundrelStudioLogoHelperNeeds([](const TundrelStudioLogoHelper& logo,
                                                                                engine::RequiredFields& field) {
    field("canvas", logo.canvas);
    field("logoImage", logo.logoImage);
    field("pentraxLogo", logo.pentraxLogo);
});

}  // namespace

}  // namespace publisher

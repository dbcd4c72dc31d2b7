/*
 * Checks how the studio logo splash is set up, how its branding file is read and when its
 * animation sound plays. The helper places the splash before the main camera, picks the logo, and
 * applies the branding settings to the camera's colour, the publisher's logo and the height of the
 * studio's logo. Parsing falls back to defaults for blank, null and broken text. The splash test
 * draws on a texture and so uses the render fixture; the others need only the engine.
 */
#include "publisher/startup/studio_logo.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/stored_settings.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"
#include "support/engine_test.h"
#include "support/render_test.h"

namespace test {
namespace {

using namespace publisher;
class StudioLogoTest : public EngineTest {
protected:
    // Debug is the widest level used here, so that the tests on log lines can rely on the messages
    // being recorded.
    StudioLogoTest() { TundrelLog::UpdateLogLevel(TundrelLogLevel::Debug); }
};
/// The studio logo is a texture: it needs a display.
using StudioLogoSplashTest = RenderTest;

TEST_F(StudioLogoSplashTest, TheStudioLogoStandsBeforeTheMainCameraAndTheBrandingFileDecidesTheRest) {
    Camera& camera = GameObject::Create("camera").Add<Camera>();
    camera.isMain = true;
    GameObject& splash = GameObject::Create("splash");
    splash.SetActive(false);
    // The position and the size below differ from the expected ones on purpose, so that the checks
    // prove the helper resets them.
    splash.SetLocalPosition({3, 4, 5});
    splash.Add<Canvas>();
    splash.Add<RectNode>().size = {300, 200};
    GameObject& logo = splash.AddChild("logo");
    logo.Add<RectNode>();
    GameObject& publisherLogo = GameObject::Create("publisher logo");
    publisherLogo.SetActive(false);
    GameObject& helperObject = GameObject::Create("helper");
    // Kept inactive until its references are filled in. Activating it further down starts its
    // setup, which needs the canvas, the logo image and the publisher's logo.
    helperObject.SetActive(false);
    auto& helper = helperObject.Add<TundrelStudioLogoHelper>();
    helper.canvas = splash;
    helper.logoImage = logo.Add<UiImage>();
    helper.pentraxLogo = {Ref<GameObject>(publisherLogo)};
    helperObject.SetActive(true);
    Step();
    EXPECT_TRUE(splash.IsActiveSelf());
    ASSERT_TRUE(helper.logoImage->sprite.texture);
    EXPECT_EQ(helper.logoImage->sprite.size, Vec2(512, 256)) << "the build's logo";
    EXPECT_EQ(splash.LocalPosition(), Vec3(0));
    EXPECT_EQ(splash.LocalScale(), Vec3(0.1f));
    EXPECT_EQ(splash.Get<RectNode>()->size, Vec2(1));
    EXPECT_EQ(splash.Get<Canvas>()->WorldCamera(), &camera);
    // The build's branding file keeps the publisher's logo and colour.
    EXPECT_EQ(camera.clearFlags, ClearFlags::SolidColor);
    EXPECT_EQ(camera.backgroundColor, TundrelBrandingDefaults::PentraxBackgroundColor);
    EXPECT_TRUE(publisherLogo.IsActiveSelf());
    // With the publisher's logo shown, the studio's logo takes one height; without it, as below,
    // another.
    EXPECT_EQ(logo.Get<RectNode>()->position.y, TundrelStudioLogoHelper::AnchoredYPentraxLogo);

    // A branding file of the studio's own: its colour, no publisher logo, the logo in the middle.
    helper.ApplyBrandingSettings(TundrelStudioLogoHelper::ParseLogoEditorSettings(
        R"({"isPentraxLogoEnabled":false,"backgroundColor":{"r":0,"g":1,"b":0,"a":1}})"));
    EXPECT_EQ(camera.backgroundColor, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(publisherLogo.IsActiveSelf());
    EXPECT_EQ(logo.Get<RectNode>()->position.y, TundrelStudioLogoHelper::AnchoredYCustomLogo);
    EXPECT_TRUE(TundrelStudioLogoHelper::ParseLogoEditorSettings("  ").isPentraxLogoEnabled);
}

TEST_F(StudioLogoTest, ABrandingFileOfNullGivesTheDefaultsWithoutAnErrorAndABrokenOneWithOne) {
    // The word null is valid JSON for no value, and the spaces around it do not matter, so
    // defaults are given without an error.
    const LogoEditorSettingsModel settings = TundrelStudioLogoHelper::ParseLogoEditorSettings(" null ");
    EXPECT_TRUE(settings.isPentraxLogoEnabled);
    EXPECT_EQ(settings.backgroundColor.b, TundrelBrandingDefaults::PentraxBackgroundColor.b);
    // Has to come before the broken text is parsed, because the log lines add up during a test.
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("Failed to parse"))));
    EXPECT_TRUE(TundrelStudioLogoHelper::ParseLogoEditorSettings("{not json").isPentraxLogoEnabled);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Failed to parse LogoEditorSettings: ")));
}

TEST_F(StudioLogoTest, TheAnimationSoundNeedsTheRemoteSwitchAndThePlayersSound) {
    // Each of the first two cases turns one switch off, the remote one and then the player's; only
    // with both on does the sound play.
    struct Case {
        const char* remote;
        int storedSound;
        bool plays;
    } cases[] = {{"false", 1, false}, {"true", 0, false}, {"true", 1, true}};
    for (const Case& test : cases) {
        RemoteConfig::GetInstance().Init(
            ToJsonText(Json{{"data", {{"keys", {"animation_sound_enabled"}}, {"values", {test.remote}}}}}));
        StoredSettings::SetInt("tundrel_in_game_sound_enabled", test.storedSound);
        GameObject& object = GameObject::Create("animated");
        auto& source = object.Add<AudioSource>();
        // 4410 samples at 44100 per second last 0.1 seconds, so the clip is still playing when it
        // is checked right after the call.
        const std::vector<float> samples(4410, 0.1f);
        source.clip = AudioClip::FromSamples("tick", samples, 44100);
        auto& sound = object.Add<PentraxAnimationSound>();
        sound._audioSource = source;
        sound.PlaySound();
        EXPECT_EQ(source.IsPlaying(), test.plays) << test.remote << test.storedSound;
        object.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace test

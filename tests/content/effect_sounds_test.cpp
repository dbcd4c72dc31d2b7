/*
 * Checks the sound clips by measuring their samples rather than by comparing them with stored
 * audio. One shared check sets limits on length, peak, start and end, and the tests apply it to
 * the presets' sounds and to the named sounds of the ball and the interface.
 */
#include "content/sounds/effect_sounds.h"
#include "gameplay/effects/play_fx.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace test {
namespace {

/// Short, audible, well below full scale, and with no click at the start.
void ExpectSoftAndUnclipped(const engine::AudioClip& clip, float longest) {
    EXPECT_GT(clip.Length(), 0.05f);
    EXPECT_LT(clip.Length(), longest);
    EXPECT_GT(clip.Peak(), 0.3f);
    EXPECT_LE(clip.Peak(), 0.61f);
    const auto samples = clip.Samples();
    // Samples are counted over all channels: at 44100 Hz in stereo this gives 44 * 2 = 88 values.
    const std::size_t firstMillisecond =
        static_cast<std::size_t>(clip.SampleRate() / 1000) * static_cast<std::size_t>(clip.Channels());
    // The start must stay below 4095, an eighth of the 16-bit range; the last sample must stay
    // below 327.
    for (std::size_t i = 0; i < firstMillisecond && i < samples.size(); ++i)
        EXPECT_LT(std::abs(samples[i]), 32767 / 8) << "sample " << i;
    EXPECT_LT(std::abs(samples.back()), 32767 / 100) << "it ends in silence";
}

TEST(EffectSoundsTest, EverySoundAPresetPlaysIsShortSoftAndUnclipped) {
    for (const gameplay::PlayFx::Preset& preset : gameplay::PlayFx::All()) {
        if (preset.sound.empty()) continue;
        SCOPED_TRACE(preset.sound);
        const auto clip = content::EffectSound(preset.sound);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), preset.sound);
        ExpectSoftAndUnclipped(*clip, 0.8f);
    }
    // An unknown name gives an empty result rather than a substitute clip.
    EXPECT_FALSE(content::EffectSound("no such sound"));
}

TEST(EffectSoundsTest, TheBallsOwnAndTheInterfaceSoundsAreThereUnderTheirNames) {
    struct Case {
        std::string_view name;
        bool isInterface;
        float longest;  ///< Seconds: the win and fail stings may ring on.
    };
    namespace ui = content::ui_sound;
    const Case cases[] = {
        {content::EatSound, false, 0.5f},
        {content::DeathSound, false, 1.2f},
        {ui::Tap, true, 0.2f},
        {ui::Switch, true, 0.3f},
        {ui::Coin, true, 0.4f},
        {ui::Popup, true, 0.3f},
        {ui::Go, true, 0.5f},
        {ui::WheelSpin, true, 0.8f},
        {ui::Win, true, 1.6f},
        {ui::Fail, true, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = c.isInterface ? content::UiSound(c.name) : content::EffectSound(c.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), c.name);
        ExpectSoftAndUnclipped(*clip, c.longest);
        // An interface name must be missing from the effects' table, and an effect name present in
        // it.
        EXPECT_EQ(!c.isInterface, content::EffectSound(c.name) != nullptr) << "each name sits in one table";
    }
    // Matches the eight interface rows above, so a new interface clip needs both a row and a
    // higher count.
    EXPECT_EQ(content::UiSoundClips().size(), 8u);
}

}  // namespace
}  // namespace test

#include "content/sounds/effect_sounds.h"
#include "gameplay/effects/play_fx.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace test {
namespace {

TEST(EffectSoundsTest, EverySoundAPresetPlaysIsShortSoftAndUnclipped) {
    for (const gameplay::PlayFx::Preset& preset : gameplay::PlayFx::All()) {
        if (preset.sound.empty()) continue;
        SCOPED_TRACE(preset.sound);
        const auto clip = content::EffectSound(preset.sound);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), preset.sound);
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LT(clip->Length(), 0.8f);
        EXPECT_GT(clip->Peak(), 0.3f);
        EXPECT_LE(clip->Peak(), 0.61f);
        // No click: the first millisecond stays quiet.
        const auto samples = clip->Samples();
        const std::size_t firstMillisecond = static_cast<std::size_t>(clip->SampleRate() / 1000 * clip->Channels());
        for (std::size_t i = 0; i < firstMillisecond && i < samples.size(); ++i)
            EXPECT_LT(std::abs(samples[i]), 32767 / 8) << "sample " << i;
    }
    EXPECT_FALSE(content::EffectSound("no such sound"));
}

}  // namespace
}  // namespace test

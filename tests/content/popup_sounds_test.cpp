/*
 * Opens popups from templates that were given their sounds and listens on one UI audio source to
 * tell whether opening and tapping are heard. The fixture sets up the audio manager, and Open then
 * builds a popup, steps the engine and hands back its button. Because one source carries both
 * sounds, the opening has to fall silent before a sound can be credited to the tap.
 */
#include "content/sounds/effect_sounds.h"
#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/selectable.h"
#include "framework/audio/audio_manager.h"
#include "support/engine_test.h"

namespace test {
namespace {

using metagame::PopupType;

class PopupSoundsTest : public EngineTest {
protected:
    PopupSoundsTest() {
        GameObject& root = GameObject::Create("audio");
        audio = &root.Add<framework::AudioManager>();
        audio->uiAudioSource = root.AddChild("ui").Add<AudioSource>();
        audio->uiClipList = content::UiSoundClips();
        audio->Initialize();
    }

    /// A popup of that kind with one button, made from its template after the sounds were given.
    Button& Open(PopupType type) {
        std::vector<metagame::PopupTemplate> popups{{type, [](GameObject& root) -> metagame::PopupBase& {
                                                         root.AddChild("popup_close").Add<Button>();
                                                         return root.Add<metagame::PopupBase>();
                                                     }}};
        // The sounds go to the template, so this must come before the popup is built from it.
        content::GiveSounds(popups);
        metagame::PopupBase& popup = Instantiate(popups[0].build);
        Step();
        return *popup.Object().GetInChildren<Button>();
    }

    bool IsHeard() const { return audio->uiAudioSource->IsPlaying(); }

    framework::AudioManager* audio = nullptr;
};

TEST_F(PopupSoundsTest, APopupSpringsOpenAudiblyAndItsButtonsTapButTheMiniOfferOpensQuietly) {
    const struct {
        PopupType type;
        bool isHeardOpening;
    } cases[] = {{PopupType::OfferCentered, true}, {PopupType::PopupClaim, true}, {PopupType::MiniOffer, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Button& close = Open(c.type);
        EXPECT_EQ(IsHeard(), c.isHeardOpening);
        StepSeconds(1);
        // If the opening were still playing, the check after the tap would pass on the leftover
        // sound, so the test stops here.
        ASSERT_FALSE(IsHeard());
        close.OnClick.Raise();
        EXPECT_TRUE(IsHeard()) << "its button taps";
        StepSeconds(1);
        // The button's parent is the popup's root, so the whole popup goes before the next case
        // opens its own.
        close.Object().Parent()->Destroy();
    }
}

}  // namespace
}  // namespace test

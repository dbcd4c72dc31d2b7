/*
 * Builds the play scene as one tree under a single root, with most managers on a child object of
 * their own. BuildGameScene goes from game state, levels, score and input through camera and sound
 * to the canvas, and adds the game manager and the ads near the end. The canvas is filled in
 * steps: the screens first, then the store, which needs their UI manager, then the offers.
 */
#include "content/scene/game_scene.h"

#include "content/ads/game_ads.h"
#include "content/levels/level_builder.h"
#include "content/levels/remote_look.h"
#include "content/offers/offers_scene.h"
#include "content/scene/camera_rig.h"
#include "content/scene/flying_coins.h"
#include "content/scene/game_resources.h"
#include "content/scene/game_screens.h"
#include "content/sounds/effect_sounds.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/music_loop.h"
#include "content/store/store_screen.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/score/score_manager.h"
#include "framework/settings/haptic_manager.h"
#include "metagame/upgrades_system/upgrade_manager.h"

namespace content {
using engine::GameObject;

namespace {

/// The soundtrack plays under the effects. The settings switch starts and stops it; it starts switched off, and its
/// clip is made when it is first switched on.
engine::AudioSource& AddMusic(GameObject& audio) {
    constexpr float MusicVolume = 0.55f;
    auto& music = audio.AddChild("SoundTrack").Add<engine::AudioSource>();
    music.SetLoop(true);
    music.SetVolume(MusicVolume);
    music.channel = engine::AudioChannel::Music;
    return music;
}

void AddAudio(GameObject& root) {
    GameObject& audio = root.AddChild("Audio");
    auto& manager = audio.Add<framework::AudioManager>();
    // Both lists hold finished clips, synthesised by these calls while the scene is built. The
    // music is passed as a function instead, so its cost isn't paid here.
    manager.sFXClipList = EffectSoundClips();
    manager.uiClipList = UiSoundClips();
    manager.makeSoundTrack = MusicLoop;
    manager.sfxAudioSource = audio.AddChild("Sfx").Add<engine::AudioSource>();
    manager.uiAudioSource = audio.AddChild("UI").Add<engine::AudioSource>();
    manager.soundTrackAudioSource = AddMusic(audio);
    manager.continuousAudioSourceSample = audio.AddChild("Continuous").Add<engine::AudioSource>();
    audio.Add<GameSounds>();
}

}  // namespace

void BuildGameScene() {
    GameObject& root = GameObject::Create("GameScene");
    root.AddChild("State").Add<framework::GameStateHandler>();
    auto& levels = root.AddChild("Levels").Add<framework::LevelManager>();
    levels.levelList = BuildLevelTemplates(ReadDesignedLevels());
    levels.randomLevelList = BuildLevelTemplates(ReadRandomLevels());
    // Capped by the number of designed levels: a file with two levels gives 2, and an empty one
    // gives 0. The cast lets the unsigned size be compared as an int.
    levels.tutorialLevelCount = std::min<int>(3, static_cast<int>(levels.levelList.size()));
    root.AddChild("Score").Add<framework::ScoreManager>();
    root.AddChild("Input").Add<framework::InputManager>();
    AddCameraRig(root);
    AddAudio(root);
    root.AddChild("Haptics").Add<framework::HapticManager>();
    root.AddChild("Pools").Add<framework::PoolManager>().poolObjectList.push_back(FlyingCoinPool());
    // The data-driven upgrades: no asset is sold yet, but a record that carries upgrades is restored at each load.
    root.AddChild("Upgrades").Add<metagame::UpgradeManager>();
    GameObject& canvas = root.AddChild("Canvas");
    // The inner call finishes before BuildStore starts, so the canvas already has its components
    // and screens when the store is added to it.
    BuildStore(root, canvas, BuildGameScreens(canvas));
    AddOffers(root, canvas);
    KeepClearOfBanner(canvas);
    root.Add<ButtonSounds>();
    GameObject& game = root.AddChild("Game");
    AddRemoteLook(game);
    // The right side is evaluated first: the resources are loaded before the manager is added, and
    // it holds them only after Add has returned.
    game.Add<framework::GameManager>().resourceContainer = GameResources();
    AddAdsManager();
}

}  // namespace content

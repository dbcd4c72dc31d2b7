#pragma once

#include "engine/ui/canvas.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/state/game_state.h"
#include "gameplay/level_end/spin_controller.h"
#include "support/engine_test.h"

namespace test {

/// A level root that knows which template built it.
class NamedLevel : public framework::LevelTemplateBase {
public:
    std::string templateName;
};

inline framework::BaseLevelManager::LevelTemplate NamedLevelTemplate(std::string name) {
    return [name](GameObject& root) -> framework::LevelTemplateBase& {
        root.name = name;
        auto& level = root.Add<NamedLevel>();
        level.templateName = name;
        return level;
    };
}

/// The smallest game scene that starts: the managers the game manager needs, a fader and its cover, and level
/// templates named d0, d1, … and r0, r1, ….
struct GameSceneOptions {
    int designedCount = 3;
    int randomCount = 2;
    bool withGameManager = true;
};

struct GameScene {
    framework::GameManager* game = nullptr;
    framework::LevelManager* levels = nullptr;
    framework::UIManager* ui = nullptr;
    framework::ScoreManager* score = nullptr;
    framework::GameStateHandler* state = nullptr;

    std::string CurrentLevelName() const {
        const auto* level = dynamic_cast<const NamedLevel*>(levels->CurrentLevel());
        return level ? level->templateName : "";
    }

    static GameScene Build(GameSceneOptions options = {}) {
        GameScene scene;
        World::Get().Build([&] {
            GameObject& root = GameObject::Create("GameScene");
            scene.state = &root.AddChild("state").Add<framework::GameStateHandler>();
            scene.levels = &root.AddChild("levels").Add<framework::LevelManager>();
            for (int i = 0; i < options.designedCount; ++i)
                scene.levels->levelList.push_back(NamedLevelTemplate("d" + std::to_string(i)));
            for (int i = 0; i < options.randomCount; ++i)
                scene.levels->randomLevelList.push_back(NamedLevelTemplate("r" + std::to_string(i)));
            scene.score = &root.AddChild("score").Add<framework::ScoreManager>();
            GameObject& canvas = root.AddChild("canvas");
            canvas.Add<Canvas>();
            GameObject& cover = canvas.AddChild("fader");
            cover.Add<UiImage>();
            cover.Add<Group>();
            auto& fader = cover.Add<framework::Fader>();
            scene.ui = &canvas.Add<framework::UIManager>();
            scene.ui->fader = fader;
            scene.ui->InGameUI = canvas.AddChild("in game");
            scene.ui->winPanel = canvas.AddChild("win");
            scene.ui->gameOverPanel = canvas.AddChild("fail");
            scene.ui->tutorialObj = canvas.AddChild("tutorial");
            scene.ui->settings = canvas.AddChild("settings");
            scene.ui->settings->SetActive(false);
            if (options.withGameManager) scene.game = &root.AddChild("game").Add<framework::GameManager>();
        });
        return scene;
    }
};

/// An audio manager whose effect table holds a short clip under each name; any other name it is asked for fails.
inline framework::AudioManager& AddEffectAudio(std::initializer_list<std::string_view> clipNames) {
    GameObject& root = GameObject::Create("audio");
    auto& audio = root.Add<framework::AudioManager>();
    audio.sfxAudioSource = root.AddChild("sfx").Add<AudioSource>();
    const std::vector<float> samples(441, 0.25f);
    for (std::string_view name : clipNames)
        audio.sFXClipList.push_back(AudioClip::FromSamples(std::string(name), samples));
    audio.Initialize();
    return audio;
}

/// The win screen's wheel with only what it turns and shows: its needle, its claim label and its skip button.
inline gameplay::SpinController& MakeBareWheel() {
    GameObject& panel = GameObject::Create("wheel");
    auto& wheel = panel.Add<gameplay::SpinController>();
    wheel.root = panel;
    wheel.rotateRoot = panel.AddChild("needle");
    wheel.claimTextField = panel.AddChild("claim").Add<Text>();
    wheel.skipButton = panel.AddChild("skip").Add<Button>();
    return wheel;
}

}  // namespace test

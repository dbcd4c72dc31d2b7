#pragma once

#include "content/levels/level_builder.h"
#include "framework/state/game_state.h"
#include "gameplay/ball/ball_locomotion.h"
#include "gameplay/level/level.h"
#include "gameplay/player/player_manager.h"
#include "support/engine_test.h"

namespace test {

/// A straight road of that length for a level file.
inline std::vector<Vec3> StraightRoad(float metres) {
    return {{0, 0, 0}, {0, 0, metres / 2}, {0, 0, metres}};
}

/// One level built from a level file by the content's builder, with the game state beside it and no game manager.
/// After the first frame the ball exists.
struct RunScene {
    framework::GameStateHandler* state = nullptr;
    gameplay::Level* level = nullptr;

    static RunScene Build(content::LevelFile file) {
        RunScene scene;
        World::Get().Build([&] { scene.state = &GameObject::Create("State").Add<framework::GameStateHandler>(); });
        auto& root = Instantiate(content::BuildLevelTemplate(std::move(file), content::Theme{}));
        scene.level = dynamic_cast<gameplay::Level*>(&root);
        return scene;
    }

    gameplay::PlayerManager& Ball() const { return *gameplay::PlayerManager::Instance(); }
    /// What the first touch does: the ball rolls and the run begins.
    void Play() const {
        Ball().Locomotion()->StartMovement();
        state->ChangeGameState(framework::GameState::InGame);
    }
};

}  // namespace test

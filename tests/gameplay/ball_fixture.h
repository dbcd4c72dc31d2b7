#pragma once

#include "gameplay/ball/ball_locomotion.h"
#include "gameplay/effects/particle_manager.h"
#include "gameplay/player/player_manager.h"
#include "support/engine_test.h"

namespace test {

/// A player ball that rolls at its run speed, with its effects component.
inline gameplay::PlayerManager& BuildRollingBall(int numberLevel) {
    gameplay::PlayerManager* ball = nullptr;
    World::Get().Build([&] {
        GameObject& object = GameObject::Create("ball");
        object.Add<gameplay::BallLocomotion>().isPlayer = true;
        ball = &object.Add<gameplay::PlayerManager>();
        object.Add<gameplay::ParticleManager>();
    });
    ball->Init();
    ball->SetNumberLevel(numberLevel);
    ball->Locomotion()->StartMovement();
    return *ball;
}

}  // namespace test

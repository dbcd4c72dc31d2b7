#pragma once

#include "gameplay/level/level.h"

namespace content {

/// Ends a level without a bonus stage where the main road ends: the ball stops and the win follows.
class LevelEnd : public engine::Component {
public:
    engine::Ref<gameplay::Level> level;

private:
    void OnStart() override;
    void Finish(double percent);
};

}  // namespace content

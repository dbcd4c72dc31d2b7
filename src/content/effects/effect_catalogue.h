#pragma once

#include "gameplay/effects/particle_container.h"

#include <memory>

namespace content {

/// Every named effect of the ball, each shaped after its event: a green pop for eating, red shards for damage, gold
/// sparkles for a level up, cyan streaks for speed, a blue ring for a gem, a violet aura for the finish power.
std::shared_ptr<const gameplay::ParticleContainer> EffectCatalogue();

}  // namespace content

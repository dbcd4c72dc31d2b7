#pragma once

#include "gameplay/effects/particle_container.h"

#include <vector>

namespace content {

/// Registers the model of every costume and accessory of the catalogue under its model name, with a dark
/// "<name>_silhouette" for the store's locked items, and each costume's lasting effect as "particles_<name>".
void RegisterCosmeticModels();

/// The collect effects that the costumes name.
std::vector<gameplay::Particle> CostumeCollectEffects();

}  // namespace content

/*
 * Indexes the effect list by name for look-ups, so Validate has to run before the first look-up
 * and again after each change to the list.
 */
#include "gameplay/effects/particle_container.h"

#include <fmt/format.h>

#include <stdexcept>

namespace gameplay {

void ParticleContainer::Validate() {
    _particleDict.clear();
    for (std::size_t i = 0; i < particleList.size(); ++i)
        if (!_particleDict.emplace(particleList[i].particleName, i).second)
            throw std::invalid_argument(fmt::format("The effect \"{}\" is listed twice", particleList[i].particleName));
}

const Particle* ParticleContainer::GetParticle(std::string_view particleName) const {
    const auto found = _particleDict.find(particleName);
    // Points into the list itself, so growing the list can invalidate it.
    return found == _particleDict.end() ? nullptr : &particleList[found->second];
}

}  // namespace gameplay

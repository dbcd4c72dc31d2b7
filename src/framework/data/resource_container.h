#pragma once

#include "framework/data/manager_handler.h"

#include <memory>
#include <vector>

namespace metagame {
struct CosmeticResources;
}
namespace gameplay {
class ParticleContainer;
}

namespace framework {

/// The game manager's bundle of tuning: the manager templates, the cosmetic catalogue and the effect catalogue. The
/// content builds it with the game scene; the catalogues are shared, never copied.
struct ResourceContainer {
    ManagerDataContainer managerContainer;
    std::shared_ptr<const metagame::CosmeticResources> cosmeticResources;
    std::shared_ptr<const gameplay::ParticleContainer> particleContainer;

    const std::vector<engine::Template<>>& GetManagers() const { return managerContainer.GetManagers(); }
    const std::shared_ptr<const metagame::CosmeticResources>& CosmeticResource() const { return cosmeticResources; }
    const std::shared_ptr<const gameplay::ParticleContainer>& ParticleContainer() const { return particleContainer; }
};

}  // namespace framework

#pragma once

#include "engine/core/math.h"
#include "engine/scene/template.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay {

/// One named effect of the catalogue: the effect objects to spawn and where they go.
struct Particle {
    std::string particleName;
    std::vector<engine::Template<>> blueprintList;
    engine::Vec3 offset{0};  ///< Added to each spawned effect's position.
    /// Place the effect between its root and the camera.
    bool checkCameraDir = false;
    float cameraDistance = 0;  ///< Share of the way to the camera, used clamped to 0 … 1.

    const std::string& ParticleName() const { return particleName; }
    const std::vector<engine::Template<>>& BlueprintList() const { return blueprintList; }
    engine::Vec3 Offset() const { return offset; }
    bool CheckCameraDir() const { return checkCameraDir; }
    float CameraDistance() const { return cameraDistance; }
};

/// The effect catalogue, looked up by name.
class ParticleContainer {
public:
    std::vector<Particle> particleList;

    /// Rebuilds the look-up from the list; throws `std::invalid_argument` on a name that appears twice.
    void Validate();
    /// Null when the catalogue has no such name.
    const Particle* GetParticle(std::string_view particleName) const;

private:
    std::map<std::string, std::size_t, std::less<>> _particleDict;
};

}  // namespace gameplay

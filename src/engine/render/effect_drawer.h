#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;
class ParticleSystem;
class Renderer;
class TrailRenderer;

/// Draws the particles and trails that a camera sees, after the transparent meshes, from far to near.
class EffectDrawer {
public:
    EffectDrawer();

    void Draw(const Camera& camera, Renderer& renderer);
    /// The soft round sprite that particles wear by default: white, fading to clear at the edge.
    static Image SoftDot(int size);

private:
    struct Queued {
        float distance;
        const ParticleSystem* particles;
        const TrailRenderer* trail;
    };

    void DrawParticles(const ParticleSystem& system, const Camera& camera, Renderer& renderer);
    void DrawTrail(const TrailRenderer& trail, const Camera& camera, Renderer& renderer);
    /// A mesh built in world space this frame, one instance of it, with the surfaces' program and both faces.
    void DrawBuilt(const Mesh& built, const Material& material, const Texture* untextured, const Camera& camera,
                   Renderer& renderer);

    std::shared_ptr<Texture> _dot;
    Material _defaultParticleMaterial;
    Material _defaultTrailMaterial;
    std::vector<Queued> _queue;
    Mesh _ribbon;
    Mesh _quads;
};

}  // namespace engine

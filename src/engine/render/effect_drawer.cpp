/*
 * Collects the particle systems and trails whose layers the camera sees into one queue, sorts it
 * by distance from far to near and draws each entry in that order. Both kinds end in the same
 * step: a mesh is filled on the CPU in world space, uploaded through GpuMesh and drawn as one
 * instance with the surfaces' program. The quad and ribbon meshes are members refilled for every
 * entry, which works because each is uploaded and drawn before the next one is built. Entries are
 * ordered by their object's position, so two effects that overlap are not mixed particle by
 * particle.
 */
#include "engine/render/effect_drawer.h"

#include "engine/render/camera.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int DotSize = 64;

// A billboard is square, so an uneven scale has to become one number: a world scale of (1, -3, 2)
// gives 3. The absolute value keeps a mirrored object from giving a negative size.
float LargestScale(const GameObject& object) {
    const Vec3 scale = glm::abs(object.WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace

Image EffectDrawer::SoftDot(int size) {
    Image image(size, size);
    const float radius = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half moves the sample to the pixel's centre, which keeps the dot symmetric: at
            // size 64 the first column lies at (0.5 - 32) / 32 = -0.98 and the last at +0.98.
            // Corners have a length above 1, where smoothstep stays at 1 and alpha is 0.
            const Vec2 offset = (Vec2(x, y) + 0.5f - radius) / radius;
            // Solid in the middle, a smooth fall to nothing at the rim.
            const float alpha = 1 - glm::smoothstep(0.35f, 1.0f, glm::length(offset));
            image.Set(x, y, White.WithAlpha(alpha));
        }
    return image;
}

EffectDrawer::EffectDrawer()
    : _dot(std::make_shared<Texture>(SoftDot(DotSize), TextureOptions{TextureFilter::Mipmapped, TextureWrap::Clamp})),
      _defaultParticleMaterial("Particle", Shading::Unlit), _defaultTrailMaterial("Trail", Shading::Unlit) {
    _defaultParticleMaterial.MakeTransparent();
    _defaultParticleMaterial.cull = Cull::None;
    _defaultParticleMaterial.receivesShadows = false;
    // The texture can be set here because the dot is made in the initialiser list, before this
    // body runs.
    _defaultParticleMaterial.SetTexture("_MainTex", _dot);
    _defaultTrailMaterial.MakeTransparent();
    _defaultTrailMaterial.cull = Cull::None;
    _defaultTrailMaterial.receivesShadows = false;
}

void EffectDrawer::Draw(const Camera& camera, Renderer& renderer) {
    _queue.clear();
    const Vec3 eye = camera.Object().Position();
    for (const ParticleSystem* system : ParticleSystem::All())
        if (system->ParticleCount() > 0 && camera.Sees(system->Object().layer))
            _queue.push_back({glm::distance(eye, system->Object().Position()), system, nullptr});
    for (const TrailRenderer* trail : TrailRenderer::All())
        if (trail->RibbonPointCount() >= 2 && camera.Sees(trail->Object().layer))
            _queue.push_back({glm::distance(eye, trail->Object().Position()), nullptr, trail});
    std::ranges::sort(_queue, std::ranges::greater{}, &Queued::distance);
    for (const Queued& queued : _queue) {
        if (queued.particles) DrawParticles(*queued.particles, camera, renderer);
        if (queued.trail) DrawTrail(*queued.trail, camera, renderer);
    }
    // Transparent materials do not write depth, and a depth mask left off would also stop glClear
    // from clearing the depth buffer.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void EffectDrawer::DrawParticles(const ParticleSystem& system, const Camera& camera, Renderer& renderer) {
    // A square facing the camera for each particle, drawn with the surfaces' program as the trails are.
    const bool isLocal = system.simulationSpace == SimulationSpace::Local;
    // Local particles move with their object, while world ones already hold final positions and
    // need the identity and a size scale of 1.
    const Mat4 toWorld = isLocal ? system.Object().WorldMatrix() : Mat4(1);
    const float sizeScale = isLocal ? LargestScale(system.Object()) : 1.0f;
    const GameObject& eye = camera.Object();
    const Vec3 right = eye.Right();
    const Vec3 up = eye.Up();
    const Vec3 facing = -eye.Forward();
    _quads.vertices.clear();
    _quads.indices.clear();
    // The new version makes GpuMesh::Of upload again in DrawBuilt; without it the quads of an
    // earlier upload would be drawn.
    _quads.MarkChanged();
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float life = Clamp01(particle.age / particle.lifetime);
        // A size curve without keys counts as a constant 1.
        const float grown = system.sizeOverLifetime.Keys().empty() ? 1 : system.sizeOverLifetime.Evaluate(life);
        const float size = particle.size * grown * sizeScale;
        const Color color = particle.color * system.colorOverLifetime.Evaluate(life);
        const Vec3 centre(toWorld * Vec4(particle.position, 1));
        const auto first = static_cast<std::uint32_t>(_quads.vertices.size());
        for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.5f, -0.5f)})
            _quads.vertices.push_back(
                {centre + (right * corner.x + up * corner.y) * size, facing, corner + 0.5f, color});
        // Two triangles share the diagonal from corner 0 to corner 2. For the third particle first
        // is 8, giving 8, 9, 10 and 8, 10, 11.
        _quads.indices.insert(_quads.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // A particle wears the soft dot unless its material gives it a texture of its own.
    DrawBuilt(_quads, system.material ? *system.material : _defaultParticleMaterial, _dot.get(), camera, renderer);
}

void EffectDrawer::DrawTrail(const TrailRenderer& trail, const Camera& camera, Renderer& renderer) {
    trail.BuildRibbon(camera.Object().Position(), _ribbon);
    if (_ribbon.indices.empty()) return;
    DrawBuilt(_ribbon, trail.material ? *trail.material : _defaultTrailMaterial, nullptr, camera, renderer);
}

void EffectDrawer::DrawBuilt(const Mesh& built, const Material& material, const Texture* untextured,
                             const Camera& camera, Renderer& renderer) {
    renderer.UseSurfaceProgram(camera);
    renderer.ApplyMaterial(material, false, untextured);
    // Comes after the material, so that a cull mode applied with it does not hide the back faces.
    glDisable(GL_CULL_FACE);
    // The vertices are already in world space, so the instance matrix is the identity, and the
    // default tint of 1 leaves the colour alone.
    const MeshInstance untinted{Mat4(1)};
    const std::size_t offset = renderer.UploadInstances(std::span(&untinted, 1));
    const GpuMesh& mesh = GpuMesh::Of(built);
    mesh.Bind(renderer.InstanceBuffer(), offset);
    mesh.DrawSubmesh(0, 1);
    renderer.CountDrawCall(static_cast<int>(built.indices.size() / 3));
}

}  // namespace engine

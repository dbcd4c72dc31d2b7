#include "engine/render/effect_drawer.h"

#include "engine/render/camera.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int DotSize = 64;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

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
    _defaultParticleMaterial.SetTexture("_MainTex", _dot);
    _defaultTrailMaterial.MakeTransparent();
    _defaultTrailMaterial.cull = Cull::None;
    _defaultTrailMaterial.receivesShadows = false;

    GLuint name = 0;
    glGenVertexArrays(1, &name);
    _quadArray = VertexArrayName(name);
    glGenBuffers(1, &name);
    _quad = BufferName(name);
    const float corners[] = {-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, -0.5f};
    glBindVertexArray(_quadArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _quad.Get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    _instanceBuffer.Bind();
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), nullptr);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), gl::BufferOffset(offsetof(Instance, color)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    CheckGl("preparing the particle quad");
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
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void EffectDrawer::DrawParticles(const ParticleSystem& system, const Camera& camera, Renderer& renderer) {
    _instances.clear();
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float life = Clamp01(particle.age / particle.lifetime);
        const float size = system.sizeOverLifetime.Keys().empty() ? 1 : system.sizeOverLifetime.Evaluate(life);
        const Color color = particle.color * system.colorOverLifetime.Evaluate(life);
        _instances.push_back({Vec4(particle.position, particle.size * size), color});
    }
    const Material& material = system.material ? *system.material : _defaultParticleMaterial;
    const Material::Uniforms& values = material.ShaderValues();
    const RenderSettings& settings = RenderSettings::Current();
    const bool isLocal = system.simulationSpace == SimulationSpace::Local;
    const GameObject& eye = camera.Object();
    const ParticleProgram& p = _particles.Get();
    p.program->Use();
    ShaderProgram::Set(p.viewProjection, camera.ViewProjection());
    ShaderProgram::Set(p.model, isLocal ? system.Object().WorldMatrix() : Mat4(1));
    ShaderProgram::Set(p.sizeScale, isLocal ? LargestScale(system.Object()) : 1.0f);
    ShaderProgram::Set(p.cameraRight, eye.Right());
    ShaderProgram::Set(p.cameraUp, eye.Up());
    ShaderProgram::Set(p.texture, 0);
    ShaderProgram::Set(p.baseColor, values.baseColor);
    ShaderProgram::Set(p.cameraPosition, eye.Position());
    ShaderProgram::Set(p.hasFog, settings.fog && material.receivesFog ? 1 : 0);
    ShaderProgram::Set(p.fogColor, Rgb(settings.fogColor));
    ShaderProgram::Set(p.fogRange, Vec2(settings.fogStart, settings.fogEnd));
    (values.texture ? *values.texture : *_dot).Bind(0);
    Renderer::ApplyState(material);
    glDisable(GL_CULL_FACE);

    // The quad's vertex array reads instances from the start of the buffer.
    _instanceBuffer.Replace(std::span<const Instance>(_instances));
    glBindVertexArray(_quadArray.Get());
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(_instances.size()));
    renderer.CountDrawCall(static_cast<int>(_instances.size()) * 2);
}

void EffectDrawer::DrawTrail(const TrailRenderer& trail, const Camera& camera, Renderer& renderer) {
    trail.BuildRibbon(camera.Object().Position(), _ribbon);
    if (_ribbon.indices.empty()) return;
    renderer.UseSurfaceProgram(camera);
    renderer.ApplyMaterial(trail.material ? *trail.material : _defaultTrailMaterial);
    glDisable(GL_CULL_FACE);
    const MeshInstance untinted{Mat4(1)};
    const std::size_t offset = renderer.UploadInstances(std::span(&untinted, 1));
    const GpuMesh& mesh = GpuMesh::Of(_ribbon);
    mesh.Bind(renderer.InstanceBuffer(), offset);
    mesh.DrawSubmesh(0, 1);
    renderer.CountDrawCall(static_cast<int>(_ribbon.indices.size() / 3));
}

}  // namespace engine

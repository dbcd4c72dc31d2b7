/*
 * Draws each frame: the sun's shadow map first, then every camera's view, then the interface on
 * top. For a camera, Gather turns the visible mesh renderers into a sorted draw list, and the
 * passes walk that list in batches: depth if wanted, opaque surfaces, wholly fogged ones, sky,
 * transparent ones, effects. The passes share the list, the instance buffer, the statistics and
 * OpenGL's global state, so a pass that changes the winding, the colour mask or the depth mask
 * puts it back before the next one runs.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// The one running renderer. The constructor sets it as its last step, so a constructor that throws
// leaves it null and another attempt can follow.
Renderer* current = nullptr;

// UseSurfaceProgram points the shader's samplers at these units and ApplyMaterial and the shadow
// map bind to them, so both sides must use the same numbers.
constexpr int TextureUnit = 0;
constexpr int ShadowUnit = 1;
/// Metres past the fog's end before a surface counts as wholly hidden, well over what rounding moves it.
constexpr float FoggedMargin = 0.5f;

/// An opaque surface that writes depth and takes the fog shows as the fog's colour alone once the fog is whole.
bool IsWhollyFoggable(const Material& material) {
    return material.blend == Blend::Opaque && material.writesDepth && material.receivesFog &&
           material.renderQueue < TransparentQueue;
}

/// Colours are given in sRGB and light adds up in linear space; the shaders take their uniform colours converted.
Vec3 Linear(Color color, float factor = 1) {
    // The factor goes in before the power, so it counts as an sRGB value too: an intensity of 0.55
    // scales the linear light by 0.55^2.2, about 0.27. Alpha is dropped.
    return glm::pow(Vec3(color.r, color.g, color.b) * factor, Vec3(2.2f));
}

}  // namespace

Renderer::Renderer(Display& display) : _display(display) {
    if (current) throw DisplayError("A renderer is already running");
    // Stands in wherever neither the material nor the caller of ApplyMaterial has a texture, so
    // the shader can sample one in every case.
    _white = std::make_unique<Texture>(Image(1, 1, White), TextureOptions{TextureFilter::Nearest, TextureWrap::Repeat});
    GLuint name = 0;
    // The sky's triangle has no vertex attributes, but a core profile still refuses to draw
    // without a vertex array bound.
    glGenVertexArrays(1, &name);
    _emptyVertexArray = VertexArrayName(name);
    _effects = std::make_unique<EffectDrawer>();
    for (const Cull cull : {Cull::Back, Cull::Front, Cull::None}) {
        Material& fogged = _fogged[static_cast<std::size_t>(cull)];
        fogged.name = "Wholly fogged";
        fogged.cull = cull;
    }
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

// Each call compiles at most one program, since `||` stops at the first Make that had work to do.
// False means that all of these are ready. The fragment count program is left to its first use.
bool Renderer::MakeNextProgram() {
    return _surface.Make() || _sky.Make() || _flatProgram.Make() || (HasDepthPass() && _depthProgram.Make());
}

Renderer* Renderer::Current() {
    return current;
}

// The early return keeps a second call with the same value from subscribing twice, which would
// draw each frame twice.
void Renderer::SetDrawing(bool isDrawing) {
    if (isDrawing == _isDrawing) return;
    _isDrawing = isDrawing;
    if (isDrawing)
        _drawStep = FrameLoop::On(Phase::Draw).Subscribe(this, &Renderer::DrawOnFrame);
    else
        _drawStep.Disconnect();
}

void Renderer::DrawOnFrame() {
    if (_display.IsMinimized()) return;
    DrawFrame();
    _display.Swap();
}

// Shared by DrawFrame and MeasureFragmentsPerPixel. Front faces wind clockwise here, and the
// passes return to that after mirrored batches. GL_LEQUAL, unlike GL_LESS, lets a surface pass at
// the very depth the depth pass wrote for it, and lets the sky pass against the cleared far plane.
void Renderer::BeginScene() {
    _stats = {};
    _instances.Restart();
    _display.BeginFrame();
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void Renderer::DrawFrame() {
    BeginScene();
    // Goes before the cameras because their surface shader samples the map and reads
    // `_hasShadows`, which is set here.
    DrawShadows();
    for (Camera* camera : Camera::All()) {
        DrawCamera(*camera);
        ++_stats.cameras;
    }
    // DrawCamera does the clearing, so without a camera it has to happen here.
    if (_stats.cameras == 0) {
        const Color background = Color::Hex(0x000000);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    _display.BindForInterface();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The handlers of the event below add to the same counter, so the interface's share is the
    // difference: 120 before and 150 after makes 30.
    const int sceneDrawCalls = _stats.drawCalls;
    _onAfterScene.Raise();
    _stats.interfaceDrawCalls = _stats.drawCalls - sceneDrawCalls;
    glBindVertexArray(0);
    _display.EndFrame();
}

// Redraws the window's cameras with a shader that adds one to a pixel for each fragment, then
// averages the red channel over the frame. Two pixels that hold 3 and 1 give 2. A channel is a
// byte, so a pixel counts no further than 255. Cameras with a target texture are left out, because
// only the window's frame is read.
double Renderer::MeasureFragmentsPerPixel(bool isDepthTested) {
    _isCounting = true;
    _isCountingDepthTested = isDepthTested;
    BeginScene();
    for (Camera* camera : Camera::All())
        if (!camera->targetTexture) DrawCamera(*camera);
    _isCounting = false;
    // Counting leaves additive blending on.
    glDisable(GL_BLEND);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(0);
    _display.Frame().Resolve();
    const Image counts = _display.Frame().Read();
    double sum = 0;
    // Four bytes to a pixel, of which the first is red.
    for (std::size_t i = 0; i < counts.pixels.size(); i += 4) sum += counts.pixels[i];
    return sum / std::max<double>(1, static_cast<double>(counts.pixels.size() / 4));
}

// Draws a frame of its own, with the event after the scene raised again, and does not swap it to
// the window.
void Renderer::SaveScreenshot(const Path& path) {
    DrawFrame();
    _display.SaveFrame(path);
}

std::size_t Renderer::UploadInstances(std::span<const MeshInstance> instances) {
    return _instances.Append(instances);
}

// Fills one shadow map that every camera shares, placed by the main camera and limited to the
// layers it sees. Without a main camera, or at zero strength, `_hasShadows` turns false and the
// surface shader is told so.
void Renderer::DrawShadows() {
    const RenderSettings& settings = RenderSettings::Current();
    const Camera* main = Camera::Main();
    _hasShadows = main && settings.shadowStrength > 0;
    if (!_hasShadows) return;
    // The centre lies ahead of the camera rather than on it, so that less of the map goes to what
    // is behind: 16 metres ahead for a distance of 40.
    const Vec3 focus = main->Object().Position() + main->Object().Forward() * (settings.shadowDistance * 0.4f);
    _shadowMap.Begin(focus, settings.sunDirection, settings.shadowDistance);
    const Frustum sunView(_shadowMap.LightViewProjection());
    _list.Clear();
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->castsShadows || !renderer->mesh || !main->Sees(renderer->Object().layer)) continue;
        const GpuMesh& mesh = GpuMesh::Of(*renderer->mesh);
        const Mat4& model = renderer->Object().WorldMatrix();
        if (!sunView.Overlaps(TransformBounds(mesh.LocalBounds(), model))) continue;
        if (renderer->MaterialCount() == 0) continue;
        AddShadowCaster(*renderer, mesh, model);
    }
    _list.Sort();
    if (_list.Items().empty()) return;
    const FlatProgram& program = _flatProgram.Get();
    program.program->Use();
    ShaderProgram::Set(program.viewProjection, _shadowMap.LightViewProjection());
    glDisable(GL_BLEND);
    // Both sides of a surface cast, so open meshes and mirrored ones need no care with winding,
    // and the items carry no mirrored flag.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more on steep slopes, so that a lit surface does
    // not shadow itself through rounding.
    glPolygonOffset(2, 4);
    _list.ForEachBatch([this](std::span<const DrawItem> batch) {
        DrawUntinted(batch);
        ++_stats.shadowDrawCalls;
    });
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Adds as few items as it can. Only when every submesh casts may the outline or the whole mesh
// stand for it; with three submeshes of which one is transparent, the loop at the end adds the
// other two singly. A submesh without a material casts nothing.
void Renderer::AddShadowCaster(const MeshRenderer& renderer, const GpuMesh& mesh, const Mat4& model) {
    const auto casts = [&renderer](std::uint32_t submesh) {
        const Material* material = renderer.MaterialFor(submesh);
        return material && material->renderQueue < TransparentQueue && material->shading != Shading::Sky;
    };
    const auto submeshes = static_cast<std::uint32_t>(renderer.mesh->SubmeshCount());
    std::uint32_t casting = 0;
    for (std::uint32_t submesh = 0; submesh < submeshes; ++submesh) casting += casts(submesh) ? 1 : 0;
    if (casting == submeshes) {
        // A texel of the sun's view is wider than the finer mesh's facets, and the shadow's edge softer still:
        // the coarser outline casts the same shadow for a fraction of the triangles.
        const Mesh* outline = renderer.mesh->farOutline.get();
        if (outline && outline->SubmeshCount() == 1) {
            _list.Add({&_shadowCaster, &GpuMesh::Of(*outline), 0, 0, model});
            return;
        }
        // The depth pass ignores materials, so a mesh whose every submesh casts goes down in one draw.
        if (submeshes > 1 && mesh.CoverAllIndices()) {
            _list.Add({&_shadowCaster, &mesh, GpuMesh::WholeMesh, 0, model});
            return;
        }
    }
    for (std::uint32_t submesh = 0; submesh < submeshes; ++submesh)
        if (casts(submesh)) _list.Add({&_shadowCaster, &mesh, submesh, 0, model});
}

// Draws one batch as instances of its first item's mesh and submesh, so all items of a batch must
// share both. Only the matrix is filled in for each instance. The callers keep their own counts,
// so these draws stay out of `drawCalls`.
void Renderer::DrawUntinted(std::span<const DrawItem> batch) {
    _instanceData.clear();
    for (const DrawItem& item : batch) _instanceData.push_back({item.model});
    const std::size_t offset = UploadInstances(_instanceData);
    batch.front().mesh->Bind(_instances.Name(), offset);
    batch.front().mesh->DrawSubmesh(batch.front().submesh, static_cast<int>(batch.size()));
}

// The order of the passes matters: opaque surfaces fill the depth buffer, and what blends comes
// after them and the sky. While counting, it stops after CountFragments, without sky, effects or
// events.
void Renderer::DrawCamera(Camera& camera) {
    if (camera.targetTexture)
        camera.targetTexture->Bind();
    else
        _display.Frame().Bind();
    // glClear obeys the depth mask, so a mask left off would keep the old depths.
    glDepthMask(GL_TRUE);
    // Counts add up in the colour channels, so they must start from zero whatever the camera's
    // background.
    const Color background = _isCounting ? Color::Hex(0x000000) : camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, _isCounting ? 0 : 1);
    switch (camera.clearFlags) {
    case ClearFlags::Sky:
    case ClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
    case ClearFlags::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case ClearFlags::Nothing: break;
    }
    Gather(camera);
    const bool hasMeshes = !_list.Items().empty();
    if (hasMeshes && HasDepthPass()) DrawDepth(camera);
    if (_isCounting) {
        CountFragments(camera);
        return;
    }
    if (hasMeshes) UseSurfaceProgram(camera);
    DrawBatches(_list, false);
    const bool hasFogged = DrawFogged(camera);
    // The sky lies on the far plane and goes after what is opaque, so that it shades only the pixels left open.
    const bool hasSky = camera.clearFlags == ClearFlags::Sky && RenderSettings::Current().skybox;
    if (hasSky) DrawSky(camera);
    // The fogged pass and the sky each put their own program in use, so the surface program has to
    // return before the transparent batches. If neither drew, it is still in place.
    if (hasMeshes && (hasSky || hasFogged)) UseSurfaceProgram(camera);
    DrawBatches(_list, true);
    _effects->Draw(camera, *this);
    // Set afresh because the passes before may leave any blending behind; handlers of the world
    // pass start from plain alpha blending.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _onWorldPass.Raise(camera);
    if (camera.targetTexture) camera.targetTexture->Resolve();
}

// Lays down the depths of opaque surfaces with colour writes off, so that the lit pass shades few
// fragments that something nearer would cover. Whatever blends or writes no depth is skipped, or
// it would hide what should show through it.
void Renderer::DrawDepth(const Camera& camera) {
    const DepthProgram& program = _depthProgram.Get();
    program.program->Use();
    ShaderProgram::Set(program.viewProjection, camera.ViewProjection());
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_BLEND);
    _list.ForEachBatch(false, [&](std::span<const DrawItem> batch) {
        const DrawItem& first = batch.front();
        if (first.material->blend != Blend::Opaque || !first.material->writesDepth) return;
        ApplyState(*first.material);
        glFrontFace(first.isMirrored ? GL_CCW : GL_CW);
        DrawUntinted(batch);
        ++_stats.depthDrawCalls;
    });
    // The colour mask is global and also holds for glClear, so it must be back on before anything
    // draws or clears again.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

bool Renderer::DrawFogged(const Camera& camera) {
    const FlatProgram* program = nullptr;
    _list.ForEachBatch(false, [&](std::span<const DrawItem> batch) {
        const DrawItem& first = batch.front();
        if (!IsFogged(first.material)) return;
        if (!program) {
            program = &_flatProgram.Get();
            program->program->Use();
            ShaderProgram::Set(program->viewProjection, camera.ViewProjection());
            ShaderProgram::Set(program->fogColor, Linear(RenderSettings::Current().fogColor));
        }
        ApplyState(*first.material);
        glFrontFace(first.isMirrored ? GL_CCW : GL_CW);
        // DrawTinted adds to the running total, so the difference is this batch's own.
        const int triangles = _stats.triangles;
        DrawTinted(batch);
        _stats.foggedTriangles += _stats.triangles - triangles;
    });
    glFrontFace(GL_CW);
    glBindVertexArray(0);
    return program != nullptr;
}

// Sums fragments by additive blending, opaque batches first and then transparent ones.
// Depth-tested, it counts those that pass at their turn, after the depth pass if there is one;
// otherwise GL_ALWAYS lets every one through.
void Renderer::CountFragments(const Camera& camera) {
    const FragmentCountProgram& program = _countProgram.Get();
    program.program->Use();
    ShaderProgram::Set(program.viewProjection, camera.ViewProjection());
    for (const bool isTransparent : {false, true}) {
        _list.ForEachBatch(isTransparent, [&](std::span<const DrawItem> batch) {
            const DrawItem& first = batch.front();
            // Must come before the blending below, because it turns blending off for an opaque
            // material and the counts would overwrite each other.
            ApplyState(*first.material);
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            glDepthFunc(_isCountingDepthTested ? GL_LEQUAL : GL_ALWAYS);
            glFrontFace(first.isMirrored ? GL_CCW : GL_CW);
            // What the fog wholly hides costs next to nothing: it counts for depth alone.
            const bool isFogged = IsFogged(first.material);
            if (isFogged) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            DrawUntinted(batch);
            if (isFogged) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        });
    }
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
}

// Draws one triangle whose corners the vertex shader has to make itself, as no vertex data is
// bound. The inverse matrix leads from the screen back to the world. Needs a skybox, which
// DrawCamera checks first.
void Renderer::DrawSky(const Camera& camera) {
    const RenderSettings& settings = RenderSettings::Current();
    const Material::Uniforms& sky = settings.skybox->ShaderValues();
    const SkyProgram& program = _sky.Get();
    program.program->Use();
    ShaderProgram::Set(program.inverseViewProjection, glm::inverse(camera.ViewProjection()));
    ShaderProgram::Set(program.isOrthographic, camera.isOrthographic ? 1 : 0);
    ShaderProgram::Set(program.top, Linear(sky.top));
    ShaderProgram::Set(program.horizon, Linear(sky.horizon));
    ShaderProgram::Set(program.bottom, Linear(sky.bottom));
    ShaderProgram::Set(program.hasFog, settings.fog ? 1 : 0);
    ShaderProgram::Set(program.fogColor, Linear(settings.fogColor));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_emptyVertexArray.Get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    CountDrawCall(1);
}

// Rebuilds `_list` for one camera, overwriting the shadow casters or the camera before it.
// Renderers without a mesh or material, on unseen layers or outside the view are passed over, and
// so are submeshes with no material or a sky one.
void Renderer::Gather(const Camera& camera) {
    _list.Clear();
    const Frustum view(camera.ViewProjection());
    const Vec3 eye = camera.Object().Position();
    const RenderSettings& settings = RenderSettings::Current();
    // Past this the surface shader gives the fog's colour alone, whatever the light and the material.
    const float foggedFrom = settings.fog && _isFogShortcutOn
                                 ? std::max(settings.fogStart, settings.fogEnd) + FoggedMargin
                                 : std::numeric_limits<float>::infinity();
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->mesh || !camera.Sees(renderer->Object().layer)) continue;
        if (renderer->MaterialCount() == 0) continue;
        const GpuMesh& mesh = GpuMesh::Of(*renderer->mesh);
        const Mat4& model = renderer->Object().WorldMatrix();
        const Bounds bounds = TransformBounds(mesh.LocalBounds(), model);
        if (!view.Overlaps(bounds)) continue;
        const float toCentre = glm::distance(eye, bounds.Center());
        // Clamping the eye to the box gives the box's nearest point, and a distance of 0 from
        // inside it. If that point lies past the fog, so does the whole mesh: with the fog ending
        // at 140 metres the limit is 140.5, and a box that starts at 150 is wholly hidden though
        // one that starts at 139 is not.
        const float toNearest = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
        if (toNearest > foggedFrom && AddFarOutline(*renderer, model, toNearest)) continue;
        for (std::uint32_t submesh = 0; submesh < renderer->mesh->SubmeshCount(); ++submesh) {
            const Material* material = renderer->MaterialFor(submesh);
            if (!material || material->shading == Shading::Sky) continue;
            // Opaque surfaces sort by their nearest point, transparent ones by their centre.
            const float distance = material->renderQueue < TransparentQueue ? toNearest : toCentre;
            const bool isFogged = toNearest > foggedFrom && IsWhollyFoggable(*material);
            const Material* drawn =
                isFogged ? &_fogged[static_cast<std::size_t>(material->cull)] : material->BatchMaterial();
            // A negative determinant means that the scale mirrors the mesh, as (-1, 1, 1) does.
            // That reverses the winding of its triangles, so the passes flip the front face for
            // such items.
            _list.Add({drawn, &mesh, submesh, distance, model, glm::determinant(glm::mat3(model)) < 0,
                       material->ShaderValues().baseColor});
        }
    }
    _list.Sort();
}

bool Renderer::AddFarOutline(const MeshRenderer& renderer, const Mat4& model, float distance) {
    const Mesh* outline = renderer.mesh->farOutline.get();
    if (!outline) return false;
    const Material* first = renderer.MaterialFor(0);
    for (std::uint32_t submesh = 0; submesh < renderer.mesh->SubmeshCount(); ++submesh) {
        const Material* material = renderer.MaterialFor(submesh);
        if (!material || material->shading == Shading::Sky || !IsWhollyFoggable(*material) ||
            material->cull != first->cull)
            return false;
    }
    _list.Add({&_fogged[static_cast<std::size_t>(first->cull)], &GpuMesh::Of(*outline), 0, distance, model,
               glm::determinant(glm::mat3(model)) < 0, first->ShaderValues().baseColor});
    return true;
}

// Sets what holds for a whole camera; ApplyMaterial adds what differs between materials. It has to
// run before DrawBatches and again after another program was in use, because ApplyMaterial sets
// uniforms without choosing the program.
const SurfaceProgram& Renderer::UseSurfaceProgram(const Camera& camera) {
    const RenderSettings& settings = RenderSettings::Current();
    const SurfaceProgram& p = _surface.Get();
    p.program->Use();
    ShaderProgram::Set(p.viewProjection, camera.ViewProjection());
    ShaderProgram::Set(p.shadowMatrix, _shadowMap.WorldToMap());
    ShaderProgram::Set(p.texture, TextureUnit);
    ShaderProgram::Set(p.shadowMap, ShadowUnit);
    ShaderProgram::Set(p.cameraPosition, camera.Object().Position());
    ShaderProgram::Set(p.sunDirection, Normalized(settings.sunDirection));
    ShaderProgram::Set(p.sunColor, Linear(settings.sunColor, settings.sunIntensity));
    ShaderProgram::Set(p.ambientSky, Linear(settings.ambientSky, settings.ambientIntensity));
    ShaderProgram::Set(p.ambientEquator, Linear(settings.ambientEquator, settings.ambientIntensity));
    ShaderProgram::Set(p.ambientGround, Linear(settings.ambientGround, settings.ambientIntensity));
    ShaderProgram::Set(p.shadowStrength, settings.shadowStrength);
    ShaderProgram::Set(p.shadowTexel, _shadowMap.TexelSize());
    // Moves with the map's resolution and reach: a distance of 40 and a texel of 0.001 give 0.04.
    ShaderProgram::Set(p.shadowNormalOffset, settings.shadowDistance * _shadowMap.TexelSize());
    ShaderProgram::Set(p.hasShadows, _hasShadows ? 1 : 0);
    ShaderProgram::Set(p.hasFog, settings.fog ? 1 : 0);
    ShaderProgram::Set(p.fogColor, Linear(settings.fogColor));
    ShaderProgram::Set(p.fogRange, Vec2(settings.fogStart, settings.fogEnd));
    _shadowMap.Bind(ShadowUnit);
    return p;
}

// Sets blending, culling and the depth mask together. A material that writes no depth leaves the
// mask off, so callers turn it back on when their pass ends.
void Renderer::ApplyState(const Material& material) {
    switch (material.blend) {
    case Blend::Opaque: glDisable(GL_BLEND); break;
    case Blend::Alpha:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive:
        glEnable(GL_BLEND);
        // The last two factors keep the alpha already in the target, so glows add light without
        // changing coverage.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
    if (material.cull == Cull::None) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(material.cull == Cull::Back ? GL_BACK : GL_FRONT);
    }
    glDepthMask(material.writesDepth ? GL_TRUE : GL_FALSE);
}

// Expects the surface program in use. With a colour for each instance the uniform turns white,
// because DrawTinted already sends the base colour with the instances.
void Renderer::ApplyMaterial(const Material& material, bool isColourPerInstance, const Texture* untextured) {
    const SurfaceProgram& p = _surface.Get();
    const Material::Uniforms& u = material.ShaderValues();
    ShaderProgram::Set(p.isLit, material.shading == Shading::Lit ? 1 : 0);
    ShaderProgram::Set(p.baseColor, isColourPerInstance ? White : u.baseColor);
    ShaderProgram::Set(p.emission, Linear(u.emission));
    ShaderProgram::Set(p.rimColor, Linear(u.rimColor));
    ShaderProgram::Set(p.rim, u.rim);
    ShaderProgram::Set(p.smoothness, u.smoothness);
    // Blinn-Phong's exponent from the smoothness, and the factor that keeps its energy about even.
    const float power = std::exp2(10 * u.smoothness + 1);
    ShaderProgram::Set(p.specularPower, power);
    ShaderProgram::Set(p.specularScale, u.specular * (power + 8) / 25);
    ShaderProgram::Set(p.textureTransform, u.textureTransform);
    ShaderProgram::Set(p.receivesShadows, material.receivesShadows ? 1 : 0);
    ShaderProgram::Set(p.receivesFog, material.receivesFog ? 1 : 0);
    (u.texture ? *u.texture : untextured ? *untextured : *_white).Bind(TextureUnit);
    ApplyState(material);
}

// Like DrawUntinted, but sends each item's tint too and counts the draw: 300 indices and 4
// instances make one call of 400 triangles.
void Renderer::DrawTinted(std::span<const DrawItem> batch) {
    const DrawItem& first = batch.front();
    _instanceData.clear();
    for (const DrawItem& item : batch) {
        const Color tint = item.tint;
        _instanceData.push_back({item.model, Vec4(tint.r, tint.g, tint.b, tint.a)});
    }
    const std::size_t offset = UploadInstances(_instanceData);
    first.mesh->Bind(_instances.Name(), offset);
    first.mesh->DrawSubmesh(first.submesh, static_cast<int>(batch.size()));
    CountDrawCall(static_cast<int>(first.mesh->IndexCount(first.submesh) / 3 * batch.size()));
    _stats.instances += static_cast<int>(batch.size());
}

// Draws the opaque or the transparent half of the list with the surface program. Fogged items are
// left to DrawFogged. Uniforms and state are set only when the material changes from one batch to
// the next, so nothing inside the loop may disturb them apart from the winding, which is set for
// each batch.
void Renderer::DrawBatches(const DrawList& list, bool isTransparent) {
    const Material* applied = nullptr;
    list.ForEachBatch(isTransparent, [&](std::span<const DrawItem> batch) {
        const DrawItem& first = batch.front();
        if (IsFogged(first.material)) return;
        if (first.material != applied) {
            ApplyMaterial(*first.material, true);
            applied = first.material;
        }
        glFrontFace(first.isMirrored ? GL_CCW : GL_CW);
        DrawTinted(batch);
    });
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine

#pragma once

#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/core/lifetime.h"
#include "engine/render/draw_list.h"
#include "engine/render/effect_drawer.h"
#include "engine/render/gpu_buffer.h"
#include "engine/render/programs.h"
#include "engine/render/shadow_map.h"

#include <array>
#include <memory>

namespace engine {

class Camera;
class Display;
class Material;
class MeshRenderer;

/// Draws every enabled camera, by depth, into the display on each frame's drawing step while drawing is on. Tests
/// and the headless driver leave it off and call `DrawFrame` when they want a picture.
class Renderer : public Owner {
public:
    struct Stats {
        /// Those of the cameras and the interface; the sun's shadow pass counts apart.
        int drawCalls = 0;
        int interfaceDrawCalls = 0;  ///< Of `drawCalls`, those after the scene.
        int shadowDrawCalls = 0;
        int depthDrawCalls = 0;  ///< Of the depth pass before the lit one, counted apart too.
        int instances = 0;
        int triangles = 0;
        int foggedTriangles = 0;  ///< Of `triangles`, those drawn in the fog's colour alone, wholly past its end.
        int cameras = 0;
    };

    explicit Renderer(Display& display);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;

    /// Null when there is none.
    static Renderer* Current();
    /// Compiles the next of the scene's programs that no frame has needed yet; false once all are made. A frame that
    /// needs one compiles it then.
    bool MakeNextProgram();

    /// Draws and swaps on every frame while on. Off at first.
    void SetDrawing(bool isDrawing);
    bool IsDrawing() const { return _isDrawing; }
    /// One whole frame into the display's frame, without swapping: `Display::ReadFrame` then shows it.
    void DrawFrame();
    /// Draws a frame and writes it to a PNG file, replacing the file whole.
    void SaveScreenshot(const Path& path);

    /// With a depth pass, the opaque surfaces first write their depth alone, and the lit shader then runs only where
    /// a surface shows: a rasteriser that tests depth before shading then shades each pixel once, whatever lies
    /// hidden under it. Off by default: with the near-to-far order little is shaded twice, and the software
    /// rasteriser, which transforms the vertices on one thread, loses more to a second pass over them than it saves.
    void SetDepthPass(bool isOn) { _isDepthPassOn = isOn; }
    bool HasDepthPass() const { return _isDepthPassOn; }
    /// What lies wholly past the fog's end draws in the fog's colour without the light's work (on by default); off,
    /// it goes through the surface shader like the rest, for comparing the two.
    void SetFogShortcut(bool isOn) { _isFogShortcutOn = isOn; }
    /// Draws the cameras' surfaces as a frame would, but each fragment that passes the depth test adds one to its
    /// pixel, or every fragment drawn without `isDepthTested`; gives the mean over the game's area. The sky, effects,
    /// world texts and the interface are left out, and so is what the fog wholly hides, which skips the surface
    /// shader. The next frame draws the picture again.
    double MeasureFragmentsPerPixel(bool isDepthTested = true);

    /// For each camera after its scene, transparent things included, with its depth still there and its target bound:
    /// the place for world-space text. The hook must leave blending on and depth writes as it found them.
    Event<const Camera&>& OnWorldPass() { return _onWorldPass; }
    /// After every camera, with the frame bound and the viewport over the game's area: the interface draws here.
    /// Blending is on for straight alpha; depth testing and culling are off.
    Event<>& OnAfterScene() { return _onAfterScene; }

    /// Of the last frame drawn, so far as this frame has gone.
    const Stats& LastFrame() const { return _stats; }
    /// Others who issue their own draw calls count them here.
    void CountDrawCall(int triangles) {
        ++_stats.drawCalls;
        _stats.triangles += triangles;
    }

    Display& GetDisplay() const { return _display; }
    /// A 1×1 white texture, for what has none.
    const Texture& WhiteTexture() const { return *_white; }
    /// Binds the surface shader with the scene's light and fog for a camera.
    const SurfaceProgram& UseSurfaceProgram(const Camera& camera);
    /// Sets blending, culling and depth writing for a material.
    static void ApplyState(const Material& material);
    /// Sets the material's uniforms on the surface shader in use. With `isColourPerInstance` its main colour is left
    /// to the instances' tints. A material without a texture wears `untextured`, or plain white.
    void ApplyMaterial(const Material& material, bool isColourPerInstance = false, const Texture* untextured = nullptr);
    /// Fills the instance buffer with these and leaves it bound; gives the offset of the first.
    std::size_t UploadInstances(std::span<const MeshInstance> instances);
    GLuint InstanceBuffer() const { return _instances.Name(); }

private:
    void DrawOnFrame();
    /// Clears the frame's counts and binds the display's frame with depth testing on.
    void BeginScene();
    /// One instanced draw of the batch's mesh at the items' matrices, for passes that ignore colour.
    void DrawUntinted(std::span<const DrawItem> batch);
    /// The same with each item's colour, counted in the frame's figures.
    void DrawTinted(std::span<const DrawItem> batch);
    void DrawShadows();
    void DrawCamera(Camera& camera);
    void DrawSky(const Camera& camera);
    void Gather(const Camera& camera);
    /// Adds the mesh's far outline in the fog's colour in place of its submeshes; false, adding nothing, when it has
    /// none or some submesh shows more than the fog.
    bool AddFarOutline(const MeshRenderer& renderer, const Mat4& model, float distance);
    /// Adds what the renderer's mesh casts into the sun's view: its coarser outline or its whole mesh in one draw
    /// where every submesh casts, else the submeshes that do.
    void AddShadowCaster(const MeshRenderer& renderer, const GpuMesh& mesh, const Mat4& model);
    void DrawBatches(const DrawList& list, bool isTransparent);
    void DrawDepth(const Camera& camera);
    /// The opaque batches that lie wholly past the fog's end, in the fog's colour, before the sky; false when none.
    bool DrawFogged(const Camera& camera);
    /// One of `_fogged`, standing in for an opaque material whose surfaces the fog hides wholly.
    bool IsFogged(const Material* material) const {
        return material == &_fogged[0] || material == &_fogged[1] || material == &_fogged[2];
    }
    void CountFragments(const Camera& camera);

    Display& _display;
    bool _isDrawing = false;
    Connection _drawStep;
    Event<const Camera&> _onWorldPass;
    Event<> _onAfterScene;
    Stats _stats;

    Deferred<SurfaceProgram> _surface;
    Deferred<SkyProgram> _sky;
    Deferred<DepthProgram> _depthProgram;
    Deferred<FragmentCountProgram> _countProgram;
    Deferred<FlatProgram> _flatProgram;
    bool _isDepthPassOn = false;
    bool _isFogShortcutOn = true;
    bool _isCounting = false;
    bool _isCountingDepthTested = true;
    ShadowMap _shadowMap;
    bool _hasShadows = false;
    std::unique_ptr<Texture> _white;
    std::unique_ptr<EffectDrawer> _effects;
    VertexArrayName _emptyVertexArray;
    GpuBuffer _instances;
    DrawList _list;
    std::vector<MeshInstance> _instanceData;
    /// What every shadow caster counts as, so that the shadow pass batches by mesh alone.
    Material _shadowCaster{"Shadow caster"};
    /// What an opaque surface past the fog's end draws as, one for each way of culling, indexed by `Cull`.
    std::array<Material, 3> _fogged;
};

}  // namespace engine

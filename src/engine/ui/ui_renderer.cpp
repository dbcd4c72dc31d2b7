/*
 * Draws batches of interface with OpenGL, in two ways that both end in `Submit`. Once the scene is
 * done, the interface is drawn over it in screen pixels; during a camera's world pass, its world
 * canvases are drawn with a depth test and their own matrices. In both the batch is filled first,
 * then `UploadAtlas` runs, so that glyphs added by the fill reach the texture before the draw, and
 * then the uniforms are set.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_shaders.h"

#include <cstddef>

namespace engine {

UiRenderer::UiRenderer()
    : _program(std::make_shared<ShaderProgram>("interface shader", InterfaceVertexSource, InterfaceFragmentSource)),
      _vertexArray(NewGlName(glGenVertexArrays)), _vertices(NewGlName(glGenBuffers)), _indices(NewGlName(glGenBuffers)),
      _atlas(NewGlName(glGenTextures)) {
    _toClipLocation = _program->Location("uToClip");
    _atlasSizeLocation = _program->Location("uAtlasSize");
    _textureLocation = _program->Location("uTexture");
    // The vertex array records the index buffer and, for each attribute, the vertex buffer bound
    // at that moment. Both are therefore bound before the attributes are described.
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    // The numbers are the shader's input locations and the component counts; they must change
    // together with `UiVertex` and the vertex shader.
    VertexAttribute<UiVertex>(0, 2, offsetof(UiVertex, position));
    VertexAttribute<UiVertex>(1, 2, offsetof(UiVertex, uv));
    VertexAttribute<UiVertex>(2, 4, offsetof(UiVertex, color));
    VertexAttribute<UiVertex>(3, 4, offsetof(UiVertex, shape));
    VertexAttribute<UiVertex>(4, 4, offsetof(UiVertex, outline));
    VertexAttribute<UiVertex>(5, 2, offsetof(UiVertex, extra));
    glBindVertexArray(0);
    CheckGl("the interface's buffers");
}

// The other constructor runs first, so the GL objects exist before a callback can draw. The
// callbacks keep this object's address, so it must stay where it is while subscribed.
UiRenderer::UiRenderer(Renderer& renderer) : UiRenderer() {
    renderer.OnWorldPass().Subscribe(this, [this, &renderer](const Camera& camera) {
        const int calls = DrawWorldCanvases(camera) + DrawWorldTexts(camera);
        for (int call = 0; call < calls; ++call) renderer.CountDrawCall(0);
    });
    renderer.OnAfterScene().Subscribe(this, [this, &renderer] {
        const int calls = DrawInterface();
        const auto triangles = static_cast<int>(_batch.Indices().size() / 3);
        // The first call carries the triangles of the whole batch and the rest carry none, so the
        // sum is right.
        for (int call = 0; call < calls; ++call) renderer.CountDrawCall(call == 0 ? triangles : 0);
    });
}

UiRenderer::~UiRenderer() = default;

// Uploads first, since that may bind the texture on whichever unit is active; afterwards unit 0
// surely holds it.
void UiRenderer::BindAtlas() {
    UploadAtlas();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas.Get());
}

void UiRenderer::UploadAtlas() {
    const GlyphAtlas& atlas = GlyphAtlas::Get();
    if (atlas.Version() == _atlasVersion) return;
    glBindTexture(GL_TEXTURE_2D, _atlas.Get());
    // Texels are single bytes in rows without padding, while GL expects rows to start at multiples
    // of four unless told. The default is put back below.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A new height needs new storage; otherwise the texels are overwritten in place and the
    // filtering set earlier stays.
    if (atlas.Height() != _atlasHeight) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::Width, atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.Texels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        _atlasHeight = atlas.Height();
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::Width, atlas.Height(), GL_RED, GL_UNSIGNED_BYTE,
                        atlas.Texels().data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    _atlasVersion = atlas.Version();
    CheckGl("the glyph atlas");
}

int UiRenderer::DrawInterface() {
    _batch.Clear();
    Interface::Fill(_batch);
    return Draw(_batch);
}

int UiRenderer::Draw(const UiBatch& batch) {
    // Returns before any GL state is touched.
    if (batch.Ranges().empty()) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: half-transparent over 1
    // gives 0.5 + 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    UploadAtlas();
    _program->Use();
    // Screen pixels from the bottom left onto the clip space's -1 to 1.
    const Vec2 screen = Screen::Size();
    // On a screen 1920 wide, x = 0 goes to -1, 960 to 0 and 1920 to 1.
    ShaderProgram::Set(_toClipLocation,
                       glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / screen.x, 2.0f / screen.y, 1)));
    // Set after the upload, which is what updates `_atlasHeight`.
    ShaderProgram::Set(_atlasSizeLocation, Vec2(GlyphAtlas::Width, static_cast<float>(_atlasHeight)));
    ShaderProgram::Set(_textureLocation, 0);
    const int calls = Submit(batch);
    // Clearing the depth buffer obeys this mask, so leaving it off would keep old depths into the
    // next frame.
    glDepthMask(GL_TRUE);
    CheckGl("drawing the interface");
    return calls;
}

// Remembers the depth test and depth writes for the destructor to restore. Writes go off so that
// see-through pixels don't hide what is drawn later.
UiRenderer::OverWorldDepth::OverWorldDepth() : _depthTested(glIsEnabled(GL_DEPTH_TEST)) {
    glGetBooleanv(GL_DEPTH_WRITEMASK, &_depthWrites);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

UiRenderer::OverWorldDepth::~OverWorldDepth() {
    glDepthMask(_depthWrites);
    (_depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
}

int UiRenderer::DrawWorldCanvases(const Camera& camera) {
    int calls = 0;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->WorldCamera() != &camera || !camera.Sees(canvas->Object().layer)) continue;
        // Emptied for each canvas, as each needs its own matrix and thus its own submission.
        _worldCanvasBatch.Clear();
        Interface::FillWorld(*canvas, _worldCanvasBatch);
        if (_worldCanvasBatch.Ranges().empty()) continue;
        // Lives to the end of this turn of the loop, so the depth state is back before the next
        // canvas.
        const OverWorldDepth state;
        glEnable(GL_DEPTH_TEST);
        UploadAtlas();
        _program->Use();
        // The fill is in pixels of the canvas's own plane; its object's matrix takes canvas units into the world.
        const Mat4 fromPixels = glm::scale(Mat4(1), Vec3(Vec2(1 / canvas->ScaleFactor()), 1));
        // Applied from right to left: with a scale factor of 2, pixel 200 becomes canvas unit 100,
        // then a point in the world, then clip space.
        ShaderProgram::Set(_toClipLocation, camera.ViewProjection() * canvas->Object().WorldMatrix() * fromPixels);
        ShaderProgram::Set(_atlasSizeLocation, Vec2(GlyphAtlas::Width, static_cast<float>(_atlasHeight)));
        ShaderProgram::Set(_textureLocation, 0);
        calls += Submit(_worldCanvasBatch);
        CheckGl("drawing a canvas in the world");
    }
    return calls;
}

int UiRenderer::Submit(const UiBatch& batch) {
    // Has to be bound before the index data is uploaded, because the index buffer's binding
    // belongs to it.
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(UiVertex)),
                 batch.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(std::uint32_t)),
                 batch.Indices().data(), GL_STREAM_DRAW);
    int calls = 0;
    for (const UiBatch::Range& range : batch.Ranges()) {
        if (range.indexCount == 0) continue;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, range.texture == AtlasTexture ? _atlas.Get() : range.texture);
        if (range.scissor) {
            const Rect& s = *range.scissor;
            glEnable(GL_SCISSOR_TEST);
            const auto x = static_cast<GLint>(std::floor(s.min.x)), y = static_cast<GLint>(std::floor(s.min.y));
            // Rounded outwards to keep partly covered pixels: 10.4 to 20.2 becomes x = 10 with
            // width 11.
            glScissor(x, y, static_cast<GLsizei>(std::ceil(s.max.x)) - x, static_cast<GLsizei>(std::ceil(s.max.y)) - y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Indices count from the start of the whole vertex buffer, so a range needs just its byte
        // offset.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                       gl::BufferOffset(static_cast<std::size_t>(range.firstIndex) * sizeof(std::uint32_t)));
        ++calls;
    }
    // Left on, it would also clip later drawing and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine

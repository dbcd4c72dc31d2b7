/*
 * Draws the world texts one camera sees, in at most two draw calls. The visible texts are queued
 * and sorted, their screen footprints are turned into opacities, and the glyphs of those still
 * visible become quads in one vertex and index list. The queue, footprints and opacities run in
 * parallel, so one index means the same text in all three. The lists live in the renderer's
 * `WorldPass` and are refilled at each call, while the shader program and font atlas are the
 * interface's own.
 */
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/label_clutter.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_shaders.h"
#include "engine/ui/world_text.h"

#include <cstddef>

namespace engine {
namespace {

/// The text's rightward and upward metre in the world.
std::pair<Vec3, Vec3> TextAxes(const Camera& camera, const WorldText& text) {
    const GameObject& object = text.Object();
    // The x scale serves both axes, so an unevenly scaled object does not stretch its letters. A
    // text that faces the camera borrows the camera's axes but keeps its own object's scale.
    const float scale = object.WorldScale().x;
    const GameObject& facing = text.facesCamera ? camera.Object() : object;
    return {facing.Right() * scale, facing.Up() * scale};
}

/// Where the text lands on the screen; nowhere when it is nearer than the view begins, where it is cut away whole
/// however much of the screen it would span.
LabelFootprint Footprint(const Camera& camera, const WorldText& text) {
    const Vec3 origin = text.Object().Position();
    const auto [right, up] = TextAxes(camera, text);
    const Vec3 centre = camera.WorldToScreenPoint(origin);
    if (centre.z <= camera.nearClip) return {{}, 0};
    const Vec2 onScreen(centre);
    // Projecting a point one metre along each axis measures the pixels per metre there, with the
    // object's scale already included.
    const float across = glm::length(Vec2(camera.WorldToScreenPoint(origin + right)) - onScreen);
    const float pixels = glm::length(Vec2(camera.WorldToScreenPoint(origin + up)) - onScreen);
    // A layout of 4 by 1 metres with an outline of 0.1 has halves of 2.1 and 0.6; at 50 pixels per
    // metre the box reaches 105 and 30 pixels from its centre.
    const Vec2 half = text.Layout().size * 0.5f + text.outlineWidth;
    const Vec2 extent{half.x * across, half.y * pixels};
    return {{onScreen - extent, onScreen + extent}, text.size * pixels};
}

Color FadedBy(Color color, float opacity) {
    color.a *= opacity;
    return color;
}

}  // namespace

void UiRenderer::CreateWorldPass() {
    _world = std::make_unique<WorldPass>();
    _world->vertexArray = VertexArrayName(NewGlName(glGenVertexArrays));
    _world->vertices = BufferName(NewGlName(glGenBuffers));
    _world->indices = BufferName(NewGlName(glGenBuffers));
    glBindVertexArray(_world->vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _world->vertices.Get());
    // The vertex array records this binding, so drawing later needs only the vertex array bound to
    // find its indices. The attribute locations below must match those in `InterfaceVertexSource`.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _world->indices.Get());
    VertexAttribute<WorldVertex>(0, 3, offsetof(WorldVertex, position));
    VertexAttribute<WorldVertex>(1, 2, offsetof(WorldVertex, uv));
    VertexAttribute<WorldVertex>(2, 4, offsetof(WorldVertex, color));
    VertexAttribute<WorldVertex>(3, 4, offsetof(WorldVertex, shape));
    VertexAttribute<WorldVertex>(4, 4, offsetof(WorldVertex, outline));
    VertexAttribute<WorldVertex>(5, 2, offsetof(WorldVertex, extra));
    glBindVertexArray(0);
    CheckGl("the world text's buffers");
}

int UiRenderer::DrawWorldTexts(const Camera& camera) {
    if (!_world) CreateWorldPass();
    WorldPass& pass = *_world;
    pass.queue.clear();
    const Vec3 eye = camera.Object().Position();
    for (const WorldText* text : WorldText::All())
        if (camera.Sees(text->Object().layer) && !text->text.empty())
            pass.queue.push_back({text, glm::distance(eye, text->Object().Position())});
    if (pass.queue.empty()) return 0;
    // Far to near, so that nearer outlines blend over farther text; those without depth test last of all.
    std::ranges::sort(pass.queue, [](const WorldPass::Queued& a, const WorldPass::Queued& b) {
        // Depth-tested texts sort first whatever their distance: tested ones at 10 and 3 metres
        // and an untested one at 20 are drawn as 10, 3, 20. The single split index below relies on
        // this grouping.
        if (a.text->depthTest != b.text->depthTest) return a.text->depthTest;
        return a.distance > b.distance;
    });

    pass.footprints.clear();
    // Footprints follow the sorted queue, so the queue must not be reordered from here on.
    for (const WorldPass::Queued& queued : pass.queue) pass.footprints.push_back(Footprint(camera, *queued.text));
    pass.opacities.resize(pass.footprints.size());
    LabelOpacities(pass.footprints, pass.opacities);

    pass.vertexData.clear();
    pass.indexData.clear();
    std::size_t depthTestedIndices = 0;
    for (std::size_t label = 0; label < pass.queue.size(); ++label) {
        const float opacity = pass.opacities[label];
        if (opacity <= 0) continue;
        const WorldText& text = *pass.queue[label].text;
        const GameObject& object = text.Object();
        const Vec3 origin = object.Position();
        const auto [right, up] = TextAxes(camera, text);
        // Screen pixels per metre of text, for edges one pixel soft.
        const float pixels = pass.footprints[label].emPixels / text.size;
        const TextLayout& layout = text.Layout();
        // Must follow `Layout()`, which refreshes the runs that `glyph.run` indexes.
        const std::vector<TextRun>& runs = text.Runs();
        const Color outline = FadedBy(text.outlineColor, opacity);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // The shader computes (field - 0.5) * shape.y, so shape.y is the screen pixels that
            // the field's whole range spans: at 16, a field of 0.75 lies 4 pixels inside the edge.
            const Vec4 shape{static_cast<float>(UiShade::Text), 2 * Font::Spread * glyph.fieldScale * pixels, 0, 0};
            // Both are pixels that the shader adds to that distance: boldness moves the fill's
            // edge outward, and the outline width moves the outer edge further still.
            const Vec2 extra{text.outlineWidth * pixels, glyph.boldness * pixels};
            const Color fill = FadedBy(runs[glyph.run].style.color.value_or(text.color), opacity);
            const Rect& quad = glyph.quad;
            const Rect& texels = glyph.glyph->texels;
            const auto at = [&](Vec2 local, Vec2 uv) {
                return WorldVertex{origin + right * local.x + up * local.y, uv, fill, shape, outline, extra};
            };
            const auto first = static_cast<std::uint32_t>(pass.vertexData.size());
            // The quad's lowest y takes the texels' highest y, because y grows upward in the
            // text's plane and downward over the glyph's texels.
            pass.vertexData.insert(pass.vertexData.end(), {at(quad.min, {texels.min.x, texels.max.y}),
                                                           at({quad.max.x, quad.min.y}, texels.max),
                                                           at(quad.max, {texels.max.x, texels.min.y}),
                                                           at({quad.min.x, quad.max.y}, texels.min)});
            // Two triangles share the corners `first` and `first + 2`; the second glyph, with
            // `first` at 4, gives 4, 5, 6 and 4, 6, 7.
            pass.indexData.insert(pass.indexData.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        // Ends up just past the last depth-tested text that was not skipped, and stays 0 if there
        // was none.
        if (text.depthTest) depthTestedIndices = pass.indexData.size();
    }
    if (pass.indexData.empty()) return 0;

    // `draw` below switches the depth test itself; this object's destructor puts the earlier state
    // back on return.
    const OverWorldDepth state;
    // The interface's own program, with the camera's view in place of the screen's.
    _program->Use();
    ShaderProgram::Set(_toClipLocation, camera.ViewProjection());
    BindAtlas();
    // The glyphs' uvs are in texels, and the shader divides them by this size.
    ShaderProgram::Set(_atlasSizeLocation, Vec2(GlyphAtlas::Width, static_cast<float>(GlyphAtlas::Get().Height())));
    ShaderProgram::Set(_textureLocation, 0);
    // Has to be bound before the index upload, which goes to the element buffer this vertex array
    // holds.
    glBindVertexArray(pass.vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, pass.vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.vertexData.size() * sizeof(WorldVertex)),
                 pass.vertexData.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.indexData.size() * sizeof(std::uint32_t)),
                 pass.indexData.data(), GL_STREAM_DRAW);
    int calls = 0;
    const auto draw = [&](std::size_t first, std::size_t count, bool withDepth) {
        if (count == 0) return;
        (withDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       gl::BufferOffset(first * sizeof(std::uint32_t)));
        ++calls;
    };
    // With three tested glyphs and two untested, the calls cover indices 0 to 17 and 18 to 29. An
    // empty range is skipped and not counted.
    draw(0, depthTestedIndices, true);
    draw(depthTestedIndices, pass.indexData.size() - depthTestedIndices, false);
    glBindVertexArray(0);
    CheckGl("drawing the world text");
    return calls;
}

}  // namespace engine

#include "engine/ui/ui_renderer.h"

#include "engine/core/screen.h"
#include "engine/render/shader.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/interface.h"

#include <cstddef>

namespace engine {
namespace {

const char* const VertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aOutline;
layout(location = 5) in vec2 aExtra;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec4 vOutline;
out vec2 vExtra;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vOutline = aOutline;
    vExtra = aExtra;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shade 1 measures the distance to a rounded box from the point's offset to its centre; shade 2 reads a glyph's
// distance field, where 0.5 is the edge. Distances are in screen pixels, so edges are one pixel soft at any size.
const char* const FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec2 uAtlasSize;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec4 vOutline;
in vec2 vExtra;
out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// Paints `inner` over `outer`, each with its own coverage.
vec4 Over(vec4 inner, float innerCover, vec4 outer, float outerCover) {
    float a = inner.a * innerCover + outer.a * outerCover * (1.0 - innerCover);
    vec3 rgb = inner.rgb * inner.a * innerCover + outer.rgb * outer.a * outerCover * (1.0 - innerCover);
    return vec4(rgb / max(a, 1e-5), a);
}

void main() {
    int shade = int(vShape.x + 0.5);
    if (shade == 0) {
        fragColor = texture(uTexture, vUv) * vColor;
    } else if (shade == 1) {
        float d = RoundedBox(vUv, vShape.yz, vShape.w);
        float soft = max(vExtra.y, 1e-3);
        float cover = clamp(0.5 - d / soft, 0.0, 1.0);
        float inner = vExtra.x > 0.0 ? clamp(0.5 - (d + vExtra.x) / soft, 0.0, 1.0) : cover;
        fragColor = Over(vColor, inner, vOutline, cover);
    } else {
        float field = texture(uTexture, vUv / uAtlasSize).r;
        float d = (field - 0.5) * vShape.y + vExtra.y;
        float fill = clamp(d + 0.5, 0.0, 1.0);
        float outer = clamp(d + vExtra.x + 0.5, 0.0, 1.0);
        fragColor = Over(vColor, fill, vOutline, outer);
    }
}
)";

void Attribute(GLuint location, int components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

GLuint NewName(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

}  // namespace

UiRenderer::UiRenderer()
    : _program(std::make_shared<ShaderProgram>("interface shader", VertexSource, FragmentSource)),
      _vertexArray(NewName(glGenVertexArrays)), _vertices(NewName(glGenBuffers)), _indices(NewName(glGenBuffers)),
      _atlas(NewName(glGenTextures)) {
    _screenLocation = _program->Location("uScreen");
    _atlasSizeLocation = _program->Location("uAtlasSize");
    _textureLocation = _program->Location("uTexture");
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    Attribute(0, 2, offsetof(UiVertex, position));
    Attribute(1, 2, offsetof(UiVertex, uv));
    Attribute(2, 4, offsetof(UiVertex, color));
    Attribute(3, 4, offsetof(UiVertex, shape));
    Attribute(4, 4, offsetof(UiVertex, outline));
    Attribute(5, 2, offsetof(UiVertex, extra));
    glBindVertexArray(0);
    CheckGl("the interface's buffers");
}

UiRenderer::~UiRenderer() = default;

void UiRenderer::UploadAtlas() {
    const GlyphAtlas& atlas = GlyphAtlas::Get();
    if (atlas.Version() == _atlasVersion) return;
    glBindTexture(GL_TEXTURE_2D, _atlas.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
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
    if (batch.Ranges().empty()) return 0;
    UploadAtlas();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program->Use();
    ShaderProgram::Set(_screenLocation, Screen::Size());
    ShaderProgram::Set(_atlasSizeLocation, Vec2(GlyphAtlas::Width, static_cast<float>(_atlasHeight)));
    ShaderProgram::Set(_textureLocation, 0);
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(UiVertex)),
                 batch.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(std::uint32_t)),
                 batch.Indices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    for (const UiBatch::Range& range : batch.Ranges()) {
        if (range.indexCount == 0) continue;
        glBindTexture(GL_TEXTURE_2D, range.texture == AtlasTexture ? _atlas.Get() : range.texture);
        if (range.scissor) {
            const Rect& s = *range.scissor;
            glEnable(GL_SCISSOR_TEST);
            const auto x = static_cast<GLint>(std::floor(s.min.x)), y = static_cast<GLint>(std::floor(s.min.y));
            glScissor(x, y, static_cast<GLsizei>(std::ceil(s.max.x)) - x, static_cast<GLsizei>(std::ceil(s.max.y)) - y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(range.firstIndex) * sizeof(std::uint32_t)));
        ++calls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    CheckGl("drawing the interface");
    return calls;
}

}  // namespace engine

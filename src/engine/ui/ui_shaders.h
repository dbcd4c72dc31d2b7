#pragma once

#include "engine/render/gl.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Floats of a vertex of type `V`, `offset` bytes into it.
template <class V>
void VertexAttribute(GLuint location, int components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(V), gl::BufferOffset(offset));
}

inline GLuint NewGlName(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

// Shade 1 measures the distance to a rounded box from the point's offset to its centre; shade 2 reads a glyph's
// distance field, where 0.5 is the edge. Distances are in screen pixels, so edges are one pixel soft at any size.
/// The vertex shader of both the screen's interface and the world's texts, which pass the same glyph and shape data
/// on. `uToClip` takes a position onto clip space: the screen's flat positions arrive with a depth of 0, the world's
/// texts' with their own.
inline constexpr const char* InterfaceVertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aOutline;
layout(location = 5) in vec2 aExtra;
uniform mat4 uToClip;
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
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* InterfaceFragmentSource = R"(#version 300 es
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

}  // namespace engine

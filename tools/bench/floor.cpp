/*
 * Times the least a drawn frame can do here, a clear, two blended-together full-screen passes and
 * a swap, as the yardstick for the game's frames. It opens its own display, builds one shader
 * program and draws the same picture over and over. The first frame is kept apart, since it
 * carries the cost of opening.
 */
#include "floor.h"

#include "engine/render/display.h"
#include "engine/render/shader.h"
#include "timing.h"

namespace bench {
namespace {

// Makes one oversized triangle from the vertex number alone, without a vertex buffer. Its corners
// land at (-1,-1), (3,-1) and (-1,3), which covers the screen, with `uv` running from 0 to 1
// across the visible part.
constexpr const char* FloorVertex = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// A sky's gradient with a soft light term: about what the game's cheapest shaded pixel does.
constexpr const char* FloorFragment = R"(#version 300 es
precision mediump float;
in vec2 uv;
uniform float pass;
out vec4 colour;
void main() {
    vec3 top = vec3(0.35, 0.6, 0.95);
    vec3 bottom = vec3(0.95, 0.8, 0.7);
    vec3 normal = normalize(vec3(uv - 0.5, 1.0));
    float light = max(dot(normal, normalize(vec3(0.3, 0.8, 0.5))), 0.0);
    colour = vec4(mix(bottom, top, smoothstep(0.0, 1.0, uv.y)) * (0.6 + 0.4 * light), pass > 0.5 ? 0.5 : 1.0);
})";

}  // namespace

Floor MeasureFloor(int frames, int samples) {
    const auto opening = Clock::now();
    engine::Display display(
        engine::Display::Options{.isResizable = false, .samples = samples, .hasVsync = false, .widestAspect = 10});
    const engine::ShaderProgram program("floor", FloorVertex, FloorFragment);
    const GLint pass = program.Location("pass");
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    Floor floor;
    // Runs one frame more than asked: 600 gives 601 frames, of which 600 are sampled.
    for (int frame = 0; frame <= frames; ++frame) {
        const auto start = Clock::now();
        const double startProcessor = ProcessorMilliseconds();
        display.BeginFrame();
        glClearColor(0.1f, 0.1f, 0.15f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program.Use();
        glBindVertexArray(vertexArray);
        glDisable(GL_BLEND);
        engine::ShaderProgram::Set(pass, 0.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // The second pass has an alpha of 0.5 and mixes with the first, so each pixel is shaded
        // twice and blended once.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        engine::ShaderProgram::Set(pass, 1.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        display.EndFrame();
        display.Swap();
        // Holds the clock until the graphics work is done, as the game's measurement does.
        glFinish();
        if (frame == 0)
            floor.firstFrameMilliseconds = MillisecondsSince(opening);
        else {
            floor.frameMilliseconds.push_back(MillisecondsSince(start));
            floor.frameProcessorMilliseconds.push_back(ProcessorMilliseconds() - startProcessor);
        }
    }
    glDeleteVertexArrays(1, &vertexArray);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    floor.renderer = renderer ? renderer : "?";
    return floor;
}

}  // namespace bench

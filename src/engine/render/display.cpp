/*
 * Opens the window with its GL context, has each frame drawn into an off-screen target and copies
 * the result into the window. A frame runs through BeginFrame, the scene, BindForInterface, the
 * interface, EndFrame and Swap, in that order. The edge filter, when chosen, runs from
 * BindForInterface or else from EndFrame, and _isFiltered keeps it to one run a frame. The
 * file-wide current pointer enforces a single display and answers whether a GL context exists.
 */
#include "engine/render/display.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/programs.h"

#include <SDL2/SDL.h>

#include <fmt/format.h>

namespace engine {
namespace {

Display* current = nullptr;

/// Once up, video stays up for the process: shutting it down unloads the GL driver, which then leaves its memory
/// behind, and a later display would load it again.
void StartVideo() {
    static bool isStarted = false;
    if (isStarted) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(fmt::format("No display to draw on: {}", SDL_GetError()));
    // Set only after success, so a failed start can be tried again.
    isStarted = true;
}

/// Closing the display unloads the GL driver, whose own allocations would then look like leaks to the sanitizers, and
/// the next display would load it all again. One extra load, with the video subsystem kept up, keeps it for the life
/// of the process.
void KeepGlDriverLoaded() {
    // The static initialiser runs on the first call only. A failure is not reported here.
    static const bool isLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)isLoaded;
}

}  // namespace

bool HasGlContext() {
    return current != nullptr;
}

// The error may stem from any GL call since errors were last read, so check right after the work
// that `what` describes.
void CheckGl(std::string_view what) {
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) throw DisplayError(fmt::format("GL error 0x{:04X} while {}", error, what));
}

Display::Display(Options options) : _options(std::move(options)) {
    if (current) throw DisplayError("A display is already open");
    StartVideo();
    // Loading the driver needs the video subsystem, so this follows StartVideo.
    KeepGlDriverLoaded();
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window needs no depth buffer, since EndFrame only clears and copies colour into it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_options.isResizable) flags |= SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(_options.width, 1), std::max(_options.height, 1), flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // Copied before the window is destroyed, as further SDL calls may replace the error text.
        const std::string why = SDL_GetError();
        if (_window) SDL_DestroyWindow(_window);
        throw DisplayError(fmt::format("Cannot open a GL ES 3.0 context: {}", why));
    }
    current = this;
    // The swap interval belongs to the current context, so it can be set only once that exists.
    SDL_GL_SetSwapInterval(_options.hasVsync ? 1 : 0);
    try {
        const Viewport area = GameViewport();
        _frame = std::make_unique<RenderTarget>(area.width, area.height, FrameSamples());
        if (_options.smoothing == EdgeSmoothing::Filter)
            _filtered = std::make_unique<RenderTarget>(*_frame, area.width, area.height);
        Screen::Resize(area.width, area.height);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the context and window are
        // released here.
        Close();
        throw;
    }
    Log::Info("Drawing with {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Display::~Display() {
    Close();
}

// GL objects must go while their context still exists, and the context before its window. The
// filtered target goes before the frame whose depth buffer it borrows. Targets that were never
// made are null, and resetting them does nothing, so this also serves a half-finished constructor.
void Display::Close() {
    _edgeFilter.reset();
    _emptyVertexArray = {};
    _filtered.reset();
    _frame.reset();
    current = nullptr;
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}

Display* Display::Current() {
    return current;
}

glm::ivec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Display::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // At least one pixel each way, so that sizes derived from it do not reach zero.
    return glm::max(size, glm::ivec2(1));
}

float Display::PixelDensity() const {
    // A window 540 points wide with 1080 drawable pixels has a density of 2.
    return static_cast<float>(DrawableSize().x) / static_cast<float>(std::max(WindowSize().x, 1));
}

bool Display::IsMinimized() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Display::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(_window, std::max(width, 1), std::max(height, 1));
}

int Display::FrameSamples() const {
    return _options.smoothing == EdgeSmoothing::Samples ? _options.samples : 1;
}

void Display::SetEdgeSmoothing(EdgeSmoothing smoothing) {
    if (smoothing == _options.smoothing) return;
    // Stored before the frame is remade, because FrameSamples reads it.
    _options.smoothing = smoothing;
    // Dropped first, since it draws with the depth buffer of the frame about to be replaced.
    _filtered.reset();
    _frame = std::make_unique<RenderTarget>(_frame->Width(), _frame->Height(), FrameSamples());
    if (smoothing == EdgeSmoothing::Filter)
        _filtered = std::make_unique<RenderTarget>(*_frame, _frame->Width(), _frame->Height());
}

Viewport Display::GameViewport() const {
    const glm::ivec2 drawable = DrawableSize();
    // The area has the full height and is narrowed only when too wide. At 1920 by 1080 and an
    // aspect of 0.75 it is 810 wide and starts at x = 555; at 540 by 960 the limit of 720 is not
    // reached and x is 0.
    const int width =
        std::min(drawable.x, std::max(1, RoundToInt(static_cast<float>(drawable.y) * _options.widestAspect)));
    return {(drawable.x - width) / 2, 0, width, drawable.y};
}

Vec2 Display::WindowToScreen(Vec2 windowPoint) const {
    const Viewport area = GameViewport();
    const Vec2 drawable = Vec2(windowPoint) * PixelDensity();
    // Window y runs down from the top and screen y up from the bottom. With density 2, no side
    // bars and a drawable height of 1920, the point (100, 60) becomes (200, 1800). A point in the
    // left bar gets a negative x.
    return {drawable.x - static_cast<float>(area.x), static_cast<float>(DrawableSize().y) - drawable.y};
}

void Display::BeginFrame() {
    const Viewport area = GameViewport();
    // Sizing on every frame is how a resized window is picked up.
    _frame->Resize(area.width, area.height);
    if (_filtered) _filtered->Resize(area.width, area.height);
    Screen::Resize(area.width, area.height);
    _isFiltered = false;
    _frame->Bind();
}

void Display::BindForInterface() {
    if (!_filtered) {
        _frame->Bind();
        return;
    }
    // A second call in the same frame only binds again; filtering anew would draw over the
    // interface already there.
    if (!_isFiltered) FilterEdges();
    _filtered->Bind();
}

void Display::FilterEdges() {
    // Made on first use, so a display that never filters does not build the programs.
    if (!_edgeFilter) {
        _edgeFilter = std::make_unique<EdgeFilterProgram>();
        GLuint name = 0;
        glGenVertexArrays(1, &name);
        _emptyVertexArray = VertexArrayName(name);
    }
    _filtered->Bind();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // GL writes depth only while the depth test is on. GL_ALWAYS then lets the first pass replace
    // whatever depth the scene left.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    _frame->ColorTexture()->Bind(0);
    // GL ES draws here without vertex attributes, from an empty vertex array.
    glBindVertexArray(_emptyVertexArray.Get());
    _edgeFilter->mark->Use();
    ShaderProgram::Set(_edgeFilter->markFrame, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The filter's triangle lies at depth one half, in front of the edges' marks and behind the rest.
    glDepthMask(GL_FALSE);
    // Only pixels whose stored depth is below the triangle's pass. The others keep what the first
    // pass left, and with depth writes off the marks stay intact.
    glDepthFunc(GL_GREATER);
    _edgeFilter->program->Use();
    ShaderProgram::Set(_edgeFilter->frame, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writes go back on, because a masked depth buffer would also ignore clears.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    _isFiltered = true;
}

void Display::EndFrame() {
    _frame->Resolve();
    // Covers a frame in which BindForInterface was not called.
    if (_filtered && !_isFiltered) FilterEdges();
    const Viewport area = GameViewport();
    const glm::ivec2 drawable = DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
    // The side bars, where the game's area leaves room for them; the frame covers the rest.
    if (area.width < drawable.x || area.height < drawable.y) {
        const Color bars = _options.sideBarColor;
        glClearColor(bars.r, bars.g, bars.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Shown().ResolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The source size is the target's and the destination is the window's area now. They match
    // unless the window changed since BeginFrame, in which case the picture is stretched to fit
    // for that frame.
    glBlitFramebuffer(0, 0, Shown().Width(), Shown().Height(), area.x, area.y, area.x + area.width,
                      area.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Display::Swap() {
    SDL_GL_SwapWindow(_window);
}

Image Display::ReadFrame() const {
    return Shown().Read();
}

}  // namespace engine

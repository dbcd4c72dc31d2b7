#pragma once

#include "engine/core/color.h"
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// Where the scene is drawn: where the game's area sits in the window, in drawable pixels from the bottom left.
struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;
};

/// How a frame's edges are smoothed.
enum class EdgeSmoothing {
    Samples,  ///< By the frame's multisampling: the full picture.
    /// One sample a pixel, and a filter over the finished frame that blends along the edges it finds: alike to the
    /// eye for a fraction of the cost where the rasteriser is slow.
    Filter,
};

struct EdgeFilterProgram;

/// The window and its GL ES 3.0 context. One at a time. With `SDL_VIDEODRIVER=offscreen` it needs no display server.
///
/// A frame is drawn into a 4× multisampled target the size of the game's area, then resolved and copied into the
/// window, with side bars where the window is wider than the game allows. With `EdgeSmoothing::Filter` the target
/// has one sample, and the edge filter draws the scene into a second one, which the interface draws over and which is
/// what the window and `ReadFrame` show.
class Display {
public:
    struct Options {
        std::string title = "Tallyball";
        int width = 540;  ///< Window points.
        int height = 960;
        bool isResizable = true;
        int samples = 4;  ///< Of the frame while its edges are smoothed by samples.
        EdgeSmoothing smoothing = EdgeSmoothing::Samples;
        bool hasVsync = true;
        /// Width over height; a wider window gets side bars.
        float widestAspect = 3.0f / 4.0f;
        Color sideBarColor = Color::Hex(0x101018);
    };

    /// Throws a `DisplayError` with one clear line when there is no display or no GL ES 3.0 context.
    explicit Display(Options options);
    Display() : Display(Options{}) {}
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Null when there is none.
    static Display* Current();

    SDL_Window* Window() const { return _window; }
    glm::ivec2 WindowSize() const;
    glm::ivec2 DrawableSize() const;
    /// Drawable pixels per window point.
    float PixelDensity() const;
    bool IsMinimized() const;
    void SetWindowSize(int width, int height);
    /// Takes effect at once: the frame is made again with its new number of samples.
    void SetEdgeSmoothing(EdgeSmoothing smoothing);
    EdgeSmoothing Smoothing() const { return _options.smoothing; }

    /// Sizes the frame to the window, tells `Screen` the game's size, and binds the frame for drawing.
    void BeginFrame();
    /// Binds where the interface draws over the scene: the frame itself, or with the edge filter the frame filtered
    /// so far, so that the interface's own smooth edges and text are not filtered again.
    void BindForInterface();
    /// Resolves the frame (or filters it, unless the interface's binding did) and copies it into the window's back
    /// buffer.
    void EndFrame();
    void Swap();
    /// The last frame that `EndFrame` finished, at the game's size.
    Image ReadFrame() const;
    void SaveFrame(const Path& path) const { SavePng(ReadFrame(), path); }

    const RenderTarget& Frame() const { return *_frame; }
    Viewport GameViewport() const;
    /// From an SDL mouse or finger position in window points, top left, to screen pixels of the game's area.
    Vec2 WindowToScreen(Vec2 windowPoint) const;

private:
    void Close();
    int FrameSamples() const;
    /// Draws the frame through the edge filter into `_filtered`.
    void FilterEdges();
    /// What the window shows: the frame resolved, or filtered.
    const RenderTarget& Shown() const { return _filtered ? *_filtered : *_frame; }

    Options _options;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<RenderTarget> _frame;
    /// While the edges are filtered. It draws with the frame's depth buffer, which the scene no longer needs by then.
    std::unique_ptr<RenderTarget> _filtered;
    bool _isFiltered = false;  ///< This frame's scene has gone through the filter.
    std::unique_ptr<EdgeFilterProgram> _edgeFilter;
    VertexArrayName _emptyVertexArray;
};

}  // namespace engine

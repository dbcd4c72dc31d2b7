#pragma once

#include "app/launch_options.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/render/display.h"
#include "playtest/autopilot.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Display;
class Renderer;
class UiRenderer;
}  // namespace engine

namespace playtest {

/// The real game on a stepped clock, driven one command at a time. The command-line tool reads them from standard
/// input; end-to-end tests call it directly.
class Driver {
public:
    /// Its pictures smooth their edges by `smoothing` from the display's opening.
    explicit Driver(const app::LaunchOptions& options,
                    engine::EdgeSmoothing smoothing = engine::EdgeSmoothing::Samples);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Shuts the game down as closing the window does, if `quit` has not.
    ~Driver();

    /// One command line in, one answer out: {"ok":true,…} or {"ok":false,"error":"…"}.
    engine::Json Execute(std::string_view line);
    bool HasQuit() const { return _hasQuit; }

    /// The `state` answer's fields.
    engine::Json State() const;

    /// Called after every frame that the driver runs, for a watcher of the game.
    std::function<void()> afterFrame;

private:
    engine::Json Step(int frames);
    engine::Json Focus(bool hasFocus);
    engine::Json Quit();
    /// Pixels from the top left, as in a screenshot, into screen pixels from the bottom left.
    engine::Vec2 ScreenPoint(std::string_view x, std::string_view y) const;
    engine::Json Finger(std::string_view command, engine::Vec2 point);
    engine::Json Shot(std::string_view file);
    engine::Json Tap(std::string_view name);
    engine::Json SetAutopilot(std::string_view onOrOff);
    void RunFrame();

    double _frameSeconds;
    int _width;
    int _height;
    bool _hasQuit = false;
    bool _isFingerDown = false;
    bool _isAutopilotOn = false;
    Autopilot _autopilot;
    std::unique_ptr<engine::Display> _display;
    std::unique_ptr<engine::Renderer> _renderer;
    std::unique_ptr<engine::UiRenderer> _uiRenderer;
    std::string _displayError;
};

}  // namespace playtest

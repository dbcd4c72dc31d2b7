#pragma once

#include "app/launch_options.h"
#include "engine/core/json.h"

#include <string_view>

namespace playtest {

/// The real game on a stepped clock, driven one command at a time. The command-line tool reads them from standard
/// input; end-to-end tests call it directly.
class Driver {
public:
    explicit Driver(const app::LaunchOptions& options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Shuts the game down as closing the window does, if `quit` has not.
    ~Driver();

    /// One command line in, one answer out: {"ok":true,…} or {"ok":false,"error":"…"}.
    engine::Json Execute(std::string_view line);
    bool HasQuit() const { return _hasQuit; }

    /// The `state` answer's fields.
    engine::Json State() const;

private:
    engine::Json Step(int frames);
    engine::Json Focus(bool hasFocus);
    engine::Json Quit();
    void RunFrame();

    double _frameSeconds;
    bool _hasQuit = false;
};

}  // namespace playtest

#include "playtest/driver.h"

#include "app/assembly.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/local/local_mediation.h"
#include "platform/quit_signals.h"

#include <fmt/format.h>

#include <stdexcept>

namespace playtest {
namespace {

using engine::Json;

/// Keeps one scripted session within reach of a human reader.
constexpr int MostFramesAStep = 1'000'000;

Json Success(Json fields = Json::object()) {
    Json answer = {{"ok", true}};
    answer.update(fields);
    return answer;
}

Json Failure(std::string_view error) {
    return {{"ok", false}, {"error", error}};
}

int ParseCount(std::string_view text) {
    const auto count = engine::ParseInt(text);
    if (!count || *count < 0 || *count > MostFramesAStep)
        throw std::invalid_argument(fmt::format("expects a number of frames from 0 to {}", MostFramesAStep));
    return *count;
}

}  // namespace

Driver::Driver(const app::LaunchOptions& options) : _frameSeconds(1.0 / options.framesPerSecond) {
    app::Assemble(options);
}

Driver::~Driver() {
    if (!_hasQuit) Quit();
}

Json Driver::Execute(std::string_view line) {
    if (_hasQuit) return Failure("the game has quit");
    const auto words = engine::Split(engine::Trim(line), ' ');
    const std::string_view command = words[0];
    const auto argument = [&](std::size_t index) -> std::string_view {
        if (index >= words.size()) throw std::invalid_argument(fmt::format("{} needs more arguments", command));
        return words[index];
    };
    try {
        if (command == "step") return Step(ParseCount(argument(1)));
        if (command == "state") return Success(State());
        if (command == "focus") return Focus(argument(1) != "0");
        if (command == "quit") return Quit();
        return Failure(fmt::format("unknown command \"{}\"", command));
    } catch (const std::exception& error) {
        return Failure(error.what());
    }
}

Json Driver::State() const {
    const auto scene = engine::Scenes::ActiveName();
    const std::string ad = platform::LocalAds().ShowingFullScreen();
    return {
        {"scene", scene.empty() ? Json() : Json(scene)}, {"time", engine::Time::Now()},
        {"objects", engine::World::Get().ObjectCount()}, {"errors", engine::Errors::Count()},
        {"ad", ad.empty() ? Json() : Json(ad)},
    };
}

Json Driver::Step(int frames) {
    for (int i = 0; i < frames && !engine::FrameLoop::IsQuitRequested(); ++i) RunFrame();
    if (engine::FrameLoop::IsQuitRequested()) return Quit();
    return Success();
}

Json Driver::Focus(bool hasFocus) {
    engine::FrameLoop::SetFocus(hasFocus);
    RunFrame();
    return Success();
}

Json Driver::Quit() {
    engine::FrameLoop::Shutdown();
    _hasQuit = true;
    return Success();
}

void Driver::RunFrame() {
    if (platform::IsQuitSignalled()) engine::FrameLoop::RequestQuit();
    engine::FrameLoop::RunFrame(_frameSeconds);
}

}  // namespace playtest

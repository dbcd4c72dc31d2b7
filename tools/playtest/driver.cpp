/*
 * Turns one text command into calls on the game and a JSON answer, advancing the game by frames of
 * a fixed length. Execute splits the line and picks a handler. Those that touch input or focus run
 * a frame at once, so that the next state shows the effect, while state, shot and auto run none.
 * The driver's frames all go through RunFrame, which is where quit signals, the autopilot and
 * afterFrame come in. Once Quit has shut the game down, further commands are refused.
 */
#include "playtest/driver.h"

#include "app/assembly.h"
#include "engine/audio/audio_source.h"
#include "engine/core/errors.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/registry/singleton.h"
#include "framework/state/game_state.h"
#include "gameplay/player/player_manager.h"
#include "platform/local/local_mediation.h"
#include "platform/quit_signals.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <thread>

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

// Zero is accepted: "step 0" answers ok without running a frame, though it still acts on a pending
// quit request.
int ParseCount(std::string_view text) {
    const auto count = engine::ParseInt(text);
    if (!count || *count < 0 || *count > MostFramesAStep)
        throw std::invalid_argument(fmt::format("expects a number of frames from 0 to {}", MostFramesAStep));
    return *count;
}

// State() indexes this by the game state's numeric value, so the order and the length must follow
// that enum.
constexpr std::string_view GameStateNames[] = {"Init", "InGame", "Bonus", "Finished", "Store", "Paused"};

/// Null outside the game scene.
Json MusicState() {
    const auto* audio = framework::Singleton::Get<framework::AudioManager>();
    if (!audio || !audio->soundTrackAudioSource) return Json();
    return audio->soundTrackAudioSource->IsPlaying();
}

// Null while there is no ball, so readers must test for an object before they take a field. Here x
// is relative to the ball's parent and y is the height in the world.
Json BallState() {
    const gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance();
    if (!ball) return Json();
    return {
        {"number", ball->NumberLevel()},        {"percent", ball->Percent()}, {"x", ball->Object().LocalPosition().x},
        {"y", ball->Object().Position().y},     {"speed", ball->GetSpeed()},  {"on_rails", ball->inPhysicMode},
        {"on_side_road", !ball->ReadyForBonus}, {"dead", ball->IsDead()},
    };
}

}  // namespace

Driver::Driver(const app::LaunchOptions& options, engine::EdgeSmoothing smoothing)
    : _frameSeconds(1.0 / options.framesPerSecond), _width(options.width), _height(options.height) {
    engine::Screen::Resize(_width, _height);
    // Pictures need a GL context; without one the rest of the driver still plays.
    try {
        _display = std::make_unique<engine::Display>(engine::Display::Options{.width = _width,
                                                                              .height = _height,
                                                                              .isResizable = false,
                                                                              .smoothing = smoothing,
                                                                              .hasVsync = false,
                                                                              .widestAspect = 10});
        // Each is built on the one before. If one throws, those already built stay, which is why
        // Shot tests _renderer and not _display.
        _renderer = std::make_unique<engine::Renderer>(*_display);
        _uiRenderer = std::make_unique<engine::UiRenderer>(*_renderer);
    } catch (const std::exception& error) {
        _displayError = error.what();
        engine::Log::Warning("playtest: no pictures: {}", _displayError);
    }
    // Repeated after the attempt to open a display, so that the game is assembled at the requested
    // size whether or not there is a window.
    engine::Screen::Resize(_width, _height);
    app::Assemble(options);
}

Driver::~Driver() {
    if (!_hasQuit) Quit();
}

Json Driver::Execute(std::string_view line) {
    if (_hasQuit) return Failure("the game has quit");
    // An argument is a single word, and words beyond those a command reads are ignored.
    const auto words = engine::Split(engine::Trim(line), ' ');
    const std::string_view command = words[0];
    // Throws for a missing word before the handler is entered, so "down 10" fails without touching
    // the input. The catch below makes the exception a failed answer, and the session goes on.
    const auto argument = [&](std::size_t index) -> std::string_view {
        if (index >= words.size()) throw std::invalid_argument(fmt::format("{} needs more arguments", command));
        return words[index];
    };
    try {
        if (command == "step") return Step(ParseCount(argument(1)));
        if (command == "state") return Success(State());
        // Anything other than "0" counts as having focus.
        if (command == "focus") return Focus(argument(1) != "0");
        if (command == "down" || command == "move") return Finger(command, ScreenPoint(argument(1), argument(2)));
        if (command == "up") return Finger(command, {});
        if (command == "shot") return Shot(argument(1));
        if (command == "tap") return Tap(argument(1));
        if (command == "auto") return SetAutopilot(argument(1));
        if (command == "quit") return Quit();
        return Failure(fmt::format("unknown command \"{}\"", command));
    } catch (const std::exception& error) {
        return Failure(error.what());
    }
}

Json Driver::State() const {
    const auto scene = engine::Scenes::ActiveName();
    const auto* state = framework::GameStateHandler::Instance();
    // Without a state handler the game is not looked up either, so the level, coins, ball and
    // music fields are all null together. Scene, time, buttons and errors are filled regardless.
    const auto* game = state ? framework::Singleton::Get<framework::GameManager>() : nullptr;
    const framework::LevelManager* levels = game ? game->levelManager.Get() : nullptr;
    const std::string ad = platform::LocalAds().ShowingFullScreen();
    Json buttons = Json::array();
    // Heights are flipped to count from the top, as `down` and `move` read them, so a button's x
    // and y can be sent straight back: in a window 960 high, a centre at 200 is given as 760.
    for (const auto& button : engine::Interface::PressableButtons())
        buttons.push_back({{"name", button.name},
                           {"text", button.text},
                           {"x", button.center.x},
                           {"y", static_cast<float>(_height) - button.center.y}});
    return {
        {"scene", scene.empty() ? Json() : Json(scene)},
        {"loading", framework::LoadingStateHandler::InLoadingScreen()},
        {"time", engine::Time::Now()},
        {"game_state", state ? Json(GameStateNames[static_cast<int>(state->CurrentState())]) : Json()},
        {"level", game ? Json(game->Record().levelNumber + 1) : Json()},
        {"level_index", levels ? Json(levels->CurrentLevelIndex()) : Json()},
        {"random_list", levels ? Json(levels->IsRandom()) : Json()},
        {"coins", game && game->scoreManager ? Json(game->scoreManager->GameScore()) : Json()},
        {"ball", state ? BallState() : Json()},
        {"music", state ? MusicState() : Json()},
        {"buttons", buttons},
        {"texts", engine::Interface::ShownTexts()},
        {"objects", engine::World::Get().ObjectCount()},
        {"ad", ad.empty() ? Json() : Json(ad)},
        {"errors", engine::Errors::Count()},
    };
}

engine::Vec2 Driver::ScreenPoint(std::string_view x, std::string_view y) const {
    const auto left = engine::ParseFloat(x);
    const auto top = engine::ParseFloat(y);
    if (!left || !top) throw std::invalid_argument("expects X and Y in pixels from the top left");
    return {*left, static_cast<float>(_height) - *top};
}

Json Driver::Finger(std::string_view command, engine::Vec2 point) {
    if (command == "down") {
        // A second `down` lifts the finger and presses again before the same frame, so no `up` is
        // needed in between.
        if (_isFingerDown) engine::Input::Release(0);
        engine::Input::Press(0, point);
        _isFingerDown = true;
    } else if (command == "move") {
        if (!_isFingerDown) return Failure("move needs a finger down");
        engine::Input::Move(0, point);
    } else {
        if (!_isFingerDown) return Failure("up needs a finger down");
        engine::Input::Release(0);
        _isFingerDown = false;
    }
    // One frame for each accepted command; a refused one returns above and leaves the clock alone.
    RunFrame();
    return Success();
}

Json Driver::Shot(std::string_view file) {
    if (!_renderer) return Failure("no pictures without a display: " + _displayError);
    _renderer->SaveScreenshot(engine::Path(std::string(file)));
    return Success({{"draw_calls", _renderer->LastFrame().drawCalls}});
}

Json Driver::Tap(std::string_view name) {
    const auto buttons = engine::Interface::PressableButtons();
    // If several buttons share the name, the first in the list is pressed.
    const auto button = std::ranges::find(buttons, name, &engine::PressableButton::name);
    if (button == buttons.end()) return Failure(fmt::format("no button \"{}\" can be pressed now", name));
    // A finger held by an earlier `down` is given up for the tap and stays up afterwards, so a
    // following `move` or `up` is refused until the next `down`.
    if (_isFingerDown) engine::Input::Release(0);
    // The press and the release get a frame each, so that the game can see both. The centre is
    // already in pixels from the bottom left and needs no ScreenPoint.
    engine::Input::Press(0, button->center);
    RunFrame();
    engine::Input::Release(0);
    _isFingerDown = false;
    RunFrame();
    return Success();
}

Json Driver::SetAutopilot(std::string_view onOrOff) {
    if (onOrOff != "on" && onOrOff != "off") return Failure("auto takes on or off");
    _isAutopilotOn = onOrOff == "on";
    // Switching off must also lift the autopilot's finger, as nothing would steer it any more.
    if (!_isAutopilotOn) _autopilot.Release();
    return Success();
}

Json Driver::Step(int frames) {
    // A quit request ends the stepping early, and the shutdown then happens here, outside any
    // frame. A request raised during another command, such as a tap, waits for the next step.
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
    // The game shuts down while the display and renderers still exist; they then go in the reverse
    // of the order they were built in, since each was constructed from the one before.
    engine::FrameLoop::Shutdown();
    _uiRenderer.reset();
    _renderer.reset();
    _display.reset();
    _hasQuit = true;
    return Success();
}

void Driver::RunFrame() {
    if (platform::IsQuitSignalled()) engine::FrameLoop::RequestQuit();
    // Steered before the frame, so that the frame already sees the finger's new place.
    if (_isAutopilotOn) _autopilot.Steer({static_cast<float>(_width), static_cast<float>(_height)});
    // While a transfer is under way a frame takes at least its real length, so that time-outs stay honest.
    const bool isWaitingOnTheNetwork = engine::Http::ActiveCount() > 0;
    // Taken before the frame, so that its own work counts towards its length: at 60 frames a
    // second, one that took 10 ms sleeps about 6.7 ms more, and one that took 20 ms does not
    // sleep.
    const auto start = std::chrono::steady_clock::now();
    engine::FrameLoop::RunFrame(_frameSeconds);
    if (isWaitingOnTheNetwork) std::this_thread::sleep_until(start + std::chrono::duration<double>(_frameSeconds));
    if (afterFrame) afterFrame();
}

}  // namespace playtest

#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <cstdint>
#include <span>

union SDL_Event;

namespace engine {

/// Where a finger is in its touch. A finger is listed from the frame it goes down to the frame it comes up. A touch
/// is canceled when the application loses focus: it comes up where it was, and presses nothing.
enum class FingerPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. Positions are pixels of the game area from the bottom left.
struct Finger {
    int index = 0;  ///< The lowest number free when it went down; the mouse is a finger too.
    FingerPhase phase = FingerPhase::Began;
    Vec2 position{0};
    Vec2 startPosition{0};
    Vec2 delta{0};         ///< Pixels moved this frame.
    double startTime = 0;  ///< Real seconds.

    bool IsTouching() const { return phase != FingerPhase::Ended && phase != FingerPhase::Canceled; }
};

/// An SDL key code (`SDLK_…`).
using Key = std::int32_t;

/// Fingers, the mouse and keys. Window events and the driver's presses are queued and applied in `Phase::Input`, each
/// in turn, so a press and a release within one frame still give a down and an up. In the first input step without
/// focus every finger is canceled and every key released, as a phone does.
class Input {
public:
    static constexpr Key BackKey = 27;  ///< Escape stands for the phone's back key.

    /// Queues what SDL reports. Events that do not concern input are ignored.
    static void Handle(const SDL_Event& event);
    /// The part of the window that the game fills, in window points from the top left; `Screen` has its size in
    /// pixels. By default all of it, at one pixel a point.
    static void SetGameArea(glm::ivec2 origin, glm::ivec2 size);

    /// What a driver does with a finger, in game pixels from the bottom left. Applied in the next frame's input.
    static void Press(int finger, Vec2 position);
    static void Move(int finger, Vec2 position);
    static void Release(int finger);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);

    /// In order of index. Includes the fingers that came up this frame.
    static std::span<const Finger> Fingers();
    static const Finger* FindFinger(int index);
    /// The fingers now on the screen.
    static int TouchCount();

    /// The mouse, or the finger that stands in for it: finger 0.
    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    /// Raised during the input step as each finger goes down, moves or comes up.
    static Event<const Finger&>& OnFingerDown();
    static Event<const Finger&>& OnFingerMove();
    static Event<const Finger&>& OnFingerUp();
};

}  // namespace engine

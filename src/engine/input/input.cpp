/*
 * Turns SDL events and calls from a driver into one queue of changes, and applies them in the
 * frame loop's input phase. `Update` first clears what belonged to the last frame, then applies
 * each change in order, raising finger events on the way. `tracked` is the working list of
 * fingers, and `Publish` copies it into the sorted list that the queries read. Queries therefore
 * answer for the last update, and not for changes still queued.
 */
#include "engine/input/input.h"

#include "engine/core/errors.h"
#include "engine/core/immortal.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

/// Who moves a finger: the mouse, a touch screen's finger or the driver's.
enum class Source { Mouse, Touch, Driver };

// One queued step. Fields that a kind does not use keep their defaults; the driver's calls rely on
// the default source, and the mouse on id 0.
struct Change {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp } kind;
    Source source = Source::Driver;
    std::int64_t id = 0;
    Vec2 position{0};
    Key key = 0;
};

// A finger is recognized by source and id together, so the mouse's 0 and the driver's 0 stay
// apart. Its public index is a separate number.
struct Tracked {
    Finger finger;
    Source source;
    std::int64_t id;
};

struct State {
    std::vector<Change> queue;
    std::vector<Tracked> tracked;
    std::vector<Finger> fingers;  ///< What callers see: `tracked` in order of index.
    std::vector<Key> heldKeys, pressedKeys, releasedKeys;
    Vec2 hoverPosition{0};
    bool hadFocus = true;
    bool pointerPressed = false;
    bool pointerReleased = false;
    // In window points from the top left. While unset, the area is taken to start at the corner
    // and to have the screen's size.
    std::optional<std::pair<glm::ivec2, glm::ivec2>> gameArea;
    Event<const Finger&> onDown, onMove, onUp;

    State();
    void Update();
    void Apply(const Change& change);
    Tracked* FindTouching(Source source, std::int64_t id);
    int FreeIndex(std::optional<int> wanted) const;
    void Publish();
    void CancelAll();
};

State& S() {
    return Immortal<State>();
}

State::State() {
    FrameLoop::On(Phase::Input).Subscribe(Lifetime::Process(), [] { S().Update(); });
}

// Skips fingers that have ended but are still listed for this frame. A finger that lifts and lands
// again within one frame thus gets a second entry.
Tracked* State::FindTouching(Source source, std::int64_t id) {
    for (Tracked& entry : tracked)
        if (entry.source == source && entry.id == id && entry.finger.IsTouching()) return &entry;
    return nullptr;
}

// Gives the wanted index if it is free and not negative, else the lowest free one: with 0 and 2
// touching, that is 1. An ended finger's index is free at once.
int State::FreeIndex(std::optional<int> wanted) const {
    const auto taken = [this](int index) {
        return std::ranges::any_of(
            tracked, [index](const Tracked& t) { return t.finger.index == index && t.finger.IsTouching(); });
    };
    if (wanted && *wanted >= 0 && !taken(*wanted)) return *wanted;
    int index = 0;
    while (taken(index)) ++index;
    return index;
}

void Raise(const Event<const Finger&>& event, const Finger& finger) {
    Guarded(typeid(Input), [&] { event.Raise(finger); });
}

void State::Apply(const Change& change) {
    using Kind = Change::Kind;
    switch (change.kind) {
    case Kind::Down: {
        // A second press of a finger that is already down is dropped, or two touching entries
        // would share one id.
        if (FindTouching(change.source, change.id)) return;
        // The driver's finger number doubles as its wanted index. Mouse and touch ids serve for
        // matching alone.
        const auto wanted = change.source == Source::Driver ? std::optional(static_cast<int>(change.id)) : std::nullopt;
        Finger finger{.index = FreeIndex(wanted),
                      .position = change.position,
                      .startPosition = change.position,
                      .startTime = Time::Real()};
        tracked.push_back({finger, change.source, change.id});
        if (finger.index == 0) pointerPressed = true;
        hoverPosition = change.position;
        // Published before the event, so a handler that queries the input sees this finger too.
        Publish();
        Raise(onDown, finger);
        return;
    }
    case Kind::Move:
        if (Tracked* entry = FindTouching(change.source, change.id)) {
            Finger& finger = entry->finger;
            // Adds up over the frame: moves from 10 to 14 and on to 19 leave a delta of 9.
            finger.delta += change.position - finger.position;
            finger.position = change.position;
            // A finger that landed in this frame stays `Began`, so that code which looks once a
            // frame does not miss the landing.
            if (finger.phase != FingerPhase::Began) finger.phase = FingerPhase::Moved;
            if (finger.index == 0) hoverPosition = change.position;
            const Finger moved = finger;
            Publish();
            Raise(onMove, moved);
        } else if (change.source == Source::Mouse) {
            // No button is down, so there is no finger to move, just the place where the mouse
            // hovers.
            hoverPosition = change.position;
        }
        return;
    case Kind::Up:
        if (Tracked* entry = FindTouching(change.source, change.id)) {
            // The entry stays listed until the next update, so queries can still see the end in
            // this frame.
            entry->finger.phase = FingerPhase::Ended;
            if (entry->finger.index == 0) pointerReleased = true;
            const Finger ended = entry->finger;
            Publish();
            Raise(onUp, ended);
        }
        return;
    case Kind::KeyDown:
        if (std::ranges::find(heldKeys, change.key) != heldKeys.end()) return;
        heldKeys.push_back(change.key);
        // A key that goes down and up within one frame ends up in both the pressed and the
        // released list, but is not held.
        pressedKeys.push_back(change.key);
        return;
    case Kind::KeyUp:
        // A key that is not held reports no release. This also covers a key let go after
        // `CancelAll` has already released it.
        if (std::erase(heldKeys, change.key) > 0) releasedKeys.push_back(change.key);
        return;
    }
}

void State::Publish() {
    fingers.clear();
    for (const Tracked& entry : tracked) fingers.push_back(entry.finger);
    // Sorts by index and, where an ended and a touching finger share one, puts the touching one
    // first, since false sorts before true.
    std::ranges::sort(fingers, {}, [](const Finger& f) { return std::pair(f.index, !f.IsTouching()); });
}

void State::Update() {
    // Must come before the phases are reset: an ended finger set to `Stationary` would count as
    // touching again.
    std::erase_if(tracked, [](const Tracked& entry) { return !entry.finger.IsTouching(); });
    for (Tracked& entry : tracked) {
        entry.finger.phase = FingerPhase::Stationary;
        entry.finger.delta = Vec2(0);
    }
    pressedKeys.clear();
    releasedKeys.clear();
    pointerPressed = pointerReleased = false;
    Publish();
    // A handler may queue more; those wait for the next frame.
    const std::vector<Change> changes = std::exchange(queue, {});
    for (const Change& change : changes) Apply(change);
    // `exchange` gives the old focus and stores the new one, so this holds just on the update
    // where focus goes from present to absent. It runs after the changes, so fingers that landed
    // in this frame are canceled too.
    if (std::exchange(hadFocus, FrameLoop::HasFocus()) && !hadFocus) CancelAll();
}

// Ends each touching finger as canceled, through the same event as a normal lift, and reports the
// held keys as released. Without this they would stay down if their release never arrived.
void State::CancelAll() {
    for (Tracked& entry : tracked) {
        if (!entry.finger.IsTouching()) continue;
        entry.finger.phase = FingerPhase::Canceled;
        if (entry.finger.index == 0) pointerReleased = true;
        const Finger canceled = entry.finger;
        Publish();
        Raise(onUp, canceled);
    }
    releasedKeys.insert(releasedKeys.end(), heldKeys.begin(), heldKeys.end());
    heldKeys.clear();
}

/// Window points from the top left to game pixels from the bottom left, which differ on a dense screen.
Vec2 FromWindow(Vec2 window) {
    // With a 1080 by 1920 screen and an area of 540 by 960 points at (100, 0), a point is 2
    // pixels. The window position (110, 950) is then 10 points from the left and 960 - 950 = 10
    // from the bottom, which gives (20, 20).
    const auto [origin, size] = S().gameArea.value_or(std::pair{glm::ivec2(0), glm::ivec2(Screen::Size())});
    // The lower bound of 1 avoids a division by zero for an empty area.
    const Vec2 pixelsPerPoint = Screen::Size() / glm::max(Vec2(size), Vec2(1));
    return Vec2(window.x - static_cast<float>(origin.x), static_cast<float>(origin.y + size.y) - window.y) *
           pixelsPerPoint;
}

// SDL gives touch positions as fractions of the window, so they are scaled to window points first.
// If the window is not found, the screen's size stands in.
Vec2 FromTouch(const SDL_TouchFingerEvent& touch) {
    int width = Screen::Width(), height = Screen::Height();
    if (SDL_Window* window = SDL_GetWindowFromID(touch.windowID)) SDL_GetWindowSize(window, &width, &height);
    return FromWindow({touch.x * static_cast<float>(width), touch.y * static_cast<float>(height)});
}

void Queue(Change change) {
    // Positions are already converted here, so a later change of the game area does not move
    // queued ones.
    S().queue.push_back(change);
}

}  // namespace

void Input::Handle(const SDL_Event& event) {
    using Kind = Change::Kind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A touch screen also sends mouse events for its first finger; the touch events stand for those.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        Queue({.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
               .source = Source::Mouse,
               .position = FromWindow({event.button.x, event.button.y})});
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        Queue({.kind = Kind::Move, .source = Source::Mouse, .position = FromWindow({event.motion.x, event.motion.y})});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                          : event.type == SDL_FINGERUP ? Kind::Up
                                                       : Kind::Move;
        Queue({.kind = kind,
               .source = Source::Touch,
               .id = event.tfinger.fingerId,
               .position = FromTouch(event.tfinger)});
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats that the system sends for a held key are not new presses.
        if (event.key.repeat) return;
        Queue({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = event.key.keysym.sym});
        return;
    default: return;
    }
}

void Input::SetGameArea(glm::ivec2 origin, glm::ivec2 size) {
    S().gameArea = std::pair{origin, size};
}

// Takes game pixels from the bottom left, without the conversion that window events go through.
// Like the other driver calls, it shows in the queries after the next update.
void Input::Press(int finger, Vec2 position) {
    Queue({.kind = Change::Kind::Down, .id = finger, .position = position});
}

void Input::Move(int finger, Vec2 position) {
    Queue({.kind = Change::Kind::Move, .id = finger, .position = position});
}

// Carries no position: the finger ends where its last move left it.
void Input::Release(int finger) {
    Queue({.kind = Change::Kind::Up, .id = finger});
}

// Shares the held keys with the keyboard, so pressing a key that is already held there does
// nothing.
void Input::PressKey(Key key) {
    Queue({.kind = Change::Kind::KeyDown, .key = key});
}

void Input::ReleaseKey(Key key) {
    Queue({.kind = Change::Kind::KeyUp, .key = key});
}

std::span<const Finger> Input::Fingers() {
    // A view into the published list, which is refilled at each update and each finger change.
    // Copy what must last longer.
    return S().fingers;
}

// Prefers a touching finger over an ended one with the same index. Gives null if there is none,
// and the pointer lasts no longer than the view from `Fingers`.
const Finger* Input::FindFinger(int index) {
    const Finger* found = nullptr;
    for (const Finger& finger : S().fingers)
        if (finger.index == index && (!found || finger.IsTouching())) found = &finger;
    return found;
}

int Input::TouchCount() {
    return static_cast<int>(std::ranges::count_if(S().fingers, &Finger::IsTouching));
}

Vec2 Input::PointerPosition() {
    const Finger* finger = FindFinger(0);
    // Finger 0 still counts in the frame in which it ends; after that the hover position answers.
    return finger ? finger->position : S().hoverPosition;
}

bool Input::IsPointerHeld() {
    const Finger* finger = FindFinger(0);
    return finger && finger->IsTouching();
}

bool Input::WasPointerPressed() {
    // A flag of its own, since the phase of a finger that lands and lifts within one frame already
    // says `Ended`.
    return S().pointerPressed;
}

bool Input::WasPointerReleased() {
    return S().pointerReleased;
}

bool Input::IsKeyHeld(Key key) {
    return std::ranges::find(S().heldKeys, key) != S().heldKeys.end();
}

bool Input::WasKeyPressed(Key key) {
    return std::ranges::find(S().pressedKeys, key) != S().pressedKeys.end();
}

bool Input::WasKeyReleased(Key key) {
    return std::ranges::find(S().releasedKeys, key) != S().releasedKeys.end();
}

Event<const Finger&>& Input::OnFingerDown() {
    return S().onDown;
}

Event<const Finger&>& Input::OnFingerMove() {
    return S().onMove;
}

Event<const Finger&>& Input::OnFingerUp() {
    return S().onUp;
}

}  // namespace engine

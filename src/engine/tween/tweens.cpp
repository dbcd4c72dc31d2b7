/*
 * Builds tweens that move, hop, turn or scale a game object, and a routine that feeds a callback
 * its linear share of a duration. The object tweens meet in `TweenProperty`, which reads the start
 * value through a getter on the begin call and writes a blend through a setter on the progress
 * calls. The public functions choose the getter and setter, world or local, and the blend between
 * them.
 */
#include "engine/tween/tweens.h"

namespace engine {
namespace {

/// A tween of one of the object's properties, from its value at the start.
template <class Value, class Get, class Set, class Blend>
Tween TweenProperty(GameObject& object, float duration, Get get, Set set, Blend blend) {
    // The raw pointer is held because the object is also the tween's target: the tween ends
    // without another call once it is gone.
    GameObject* target = &object;
    // `from` lives inside the closure, hence `mutable`; `Value()` only fills the place until the
    // begin call.
    return StartTween(&object, duration, [target, get, set, blend, from = Value()](bool begin, float progress) mutable {
        if (begin)
            from = (target->*get)();
        else
            (target->*set)(blend(from, progress));
    });
}

Tween Move(GameObject& object, Vec3 to, float duration, Vec3 (GameObject::*get)() const,
           GameObject& (GameObject::*set)(Vec3)) {
    return TweenProperty<Vec3>(object, duration, get, set,
                               [to](Vec3 from, float progress) { return Lerp(from, to, progress); });
}

Tween Jump(GameObject& object, Vec3 to, float power, int jumps, float duration, Vec3 (GameObject::*get)() const,
           GameObject& (GameObject::*set)(Vec3)) {
    // Zero or negative jumps count as one hop.
    const auto hops = static_cast<float>(std::max(jumps, 1));
    return TweenProperty<Vec3>(object, duration, get, set, [to, power, hops](Vec3 from, float progress) {
        const float along = Clamp01(progress) * hops;
        // With 2 hops, progress 0.75 gives `along` 1.5 and `hop` 0.5. At progress 1 the index is
        // held at 1, so `hop` ends at 1.
        const float hop = along - std::min(std::floor(along), hops - 1);
        // The parabola 4h(1 - h) is 0 at both ends of a hop and 1 in its middle, so the peak is
        // `power`. The line takes the unclamped progress.
        return Lerp(from, to, progress) + AxisY * (power * 4 * hop * (1 - hop));
    });
}

Tween Rotate(GameObject& object, Vec3 degrees, float duration, Quat (GameObject::*get)() const,
             GameObject& (GameObject::*set)(Quat)) {
    const Quat to = Euler(degrees);
    // Slerp takes the shorter arc: from 0 to 350 degrees it turns 10 degrees backwards.
    return TweenProperty<Quat>(object, duration, get, set,
                               [to](Quat from, float progress) { return glm::slerp(from, to, progress); });
}

}  // namespace

Tween MoveTo(GameObject& object, Vec3 position, float duration) {
    return Move(object, position, duration, &GameObject::Position, &GameObject::SetPosition);
}

Tween MoveLocalTo(GameObject& object, Vec3 localPosition, float duration) {
    return Move(object, localPosition, duration, &GameObject::LocalPosition, &GameObject::SetLocalPosition);
}

Tween JumpTo(GameObject& object, Vec3 position, float power, int jumps, float duration) {
    return Jump(object, position, power, jumps, duration, &GameObject::Position, &GameObject::SetPosition);
}

Tween JumpLocalTo(GameObject& object, Vec3 localPosition, float power, int jumps, float duration) {
    return Jump(object, localPosition, power, jumps, duration, &GameObject::LocalPosition,
                &GameObject::SetLocalPosition);
}

Task<> TweenRoutine(const Owner& owner, Lifetime target, float duration, float alreadyGone,
                    std::function<void(float share)> drive) {
    // This also catches a zero duration with nothing gone, which would otherwise reach the
    // division below.
    if (alreadyGone >= duration) {
        drive(1);
        co_return;
    }
    // 0.1 seconds gone of 0.5 drives 0.2 at once, before the tween's own first call.
    if (alreadyGone > 0) drive(alreadyGone / duration);
    const Tween tween = StartTween(target, duration,
                                   [drive](bool begin, float share) {
                                       if (!begin) drive(share);
                                   })
                            .SetEase(Ease::Linear)
                            .SetDelay(-alreadyGone)
                            .SetOwner(&owner);
    // Killed when this routine is stopped where it waits, so that nothing moves on behind a hidden owner.
    const struct Stopper {
        Tween tween;
        // This runs on a normal return too, where the tween has already ended and the kill does
        // nothing.
        ~Stopper() { tween.Kill(); }
    } stopper{tween};
    // Swallowing the cancellation lets the routine return normally, without a last call with 1.
    try {
        co_await tween.Completion();
    } catch (const TaskCanceled&) {
        // The target went first.
    }
}

Tween ScaleTo(GameObject& object, Vec3 localScale, float duration) {
    using SetScale = GameObject& (GameObject::*)(Vec3);
    return TweenProperty<Vec3>(object, duration, &GameObject::LocalScale, SetScale(&GameObject::SetLocalScale),
                               [localScale](Vec3 from, float progress) { return Lerp(from, localScale, progress); });
}

Tween RotateLocalTo(GameObject& object, Vec3 degrees, float duration) {
    return Rotate(object, degrees, duration, &GameObject::LocalRotation, &GameObject::SetLocalRotation);
}

Tween RotateLocalBy(GameObject& object, Vec3 degrees, float duration) {
    // The angles are scaled before they become a quaternion, so 720 degrees at progress 0.25 is
    // half a turn; a slerp to the end pose would see no turn. Multiplying on the right turns about
    // the object's own axes.
    return TweenProperty<Quat>(object, duration, &GameObject::LocalRotation, &GameObject::SetLocalRotation,
                               [degrees](Quat from, float progress) { return from * Euler(degrees * progress); });
}

}  // namespace engine

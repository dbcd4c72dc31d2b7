#pragma once

#include "engine/physics/collision.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace engine {

/// Keeps which colliders touch, step by step, and tells the components of both sides, and of the bodies that carry
/// them, when a contact begins, goes on and ends. Nothing is delivered during the step itself.
class ContactDispatcher {
public:
    /// Starts collecting the contacts of one step.
    void BeginStep();
    /// `first` touches `second` in this step. The points are seen from `first`.
    void Touch(Collider& first, Collider& second, std::span<const ContactPoint> points, Vec3 relativeVelocity);
    /// Delivers the exits, enters and stays of the step, in that order. `isResting` tells whether a collider lies still
    /// on a sleeping or absent body, so that contacts of two resting sides go on unseen.
    void EndStep(const std::function<bool(const Collider&)>& isResting);
    /// Ends every contact of a collider that stops taking part. Its exits wait for the next step, unless it is about to
    /// be freed: then they go out at once.
    void End(const Collider& collider, bool deliverNow);

private:
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        Ref<GameObject> firstBody;  ///< Objects of the bodies that carried them, also told.
        Ref<GameObject> secondBody;
        bool isTrigger = false;
        bool isEntered = false;
        std::int64_t touchedStep = -1;
        Vec3 relativeVelocity{0};
        std::vector<ContactPoint> points;
    };
    enum class Stage { Enter, Stay, Exit };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    static Key KeyOf(const Collider& first, const Collider& second);
    /// A copy to deliver from; the points are copied only for the start of a solid contact.
    static Pair Snapshot(const Pair& pair, bool withPoints);
    void Deliver(Stage stage, const Pair& pair);
    static void DeliverTo(Stage stage, const Pair& pair, bool toFirst);

    std::map<Key, Pair> _pairs;  ///< Ordered by the colliders' age, so delivery follows a stable order.
    std::vector<Pair> _pendingExits;
    std::vector<Pair> _exits;
    std::vector<Pair> _enters;
    std::vector<Pair> _stays;
    std::int64_t _step = 0;
};

}  // namespace engine

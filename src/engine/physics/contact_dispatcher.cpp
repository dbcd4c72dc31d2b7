/*
 * Turns the contacts of each physics step into enter, stay and exit calls on the components of
 * both sides. A step runs `BeginStep`, `Touch` for the pairs found, then `EndStep`, which sorts
 * the pairs by whether they were touched in this step. Handlers run only after that sorting,
 * because they may end pairs and so change the table. `End` removes a collider's pairs between
 * steps and either queues their exits for the next `EndStep` or delivers them at once.
 */
#include "engine/physics/contact_dispatcher.h"

#include "engine/core/errors.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

bool TakesPart(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsAwaitingDestruction();
}

bool Involves(const auto& pair, const Collider& collider) {
    return pair.first.Get() == &collider || pair.second.Get() == &collider;
}

// Null also when the body sits on the collider's own object, whose components are told anyway and
// would otherwise hear of the contact twice.
Ref<GameObject> BodyObjectOf(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    return body && &body->Object() != &collider.Object() ? Ref<GameObject>(&body->Object()) : Ref<GameObject>();
}

}  // namespace

ContactDispatcher::Key ContactDispatcher::KeyOf(const Collider& first, const Collider& second) {
    // The smaller serial comes first, so serials 9 and 4 give the key (4, 9) in whichever order
    // they are passed.
    return std::minmax(first._serial, second._serial);
}

void ContactDispatcher::BeginStep() {
    // Makes every pair in the table stale until `Touch` stamps it with the new number.
    ++_step;
}

void ContactDispatcher::Touch(Collider& first, Collider& second, std::span<const ContactPoint> points,
                              Vec3 relativeVelocity) {
    const Key key = KeyOf(first, second);
    Pair& pair = _pairs[key];
    const bool isFirstOlder = first._serial == key.first;
    // Null means that the lookup above has just created the pair. The collider with the smaller
    // serial becomes its first side, as in the key.
    if (!pair.first) {
        pair.first = isFirstOlder ? &first : &second;
        pair.second = isFirstOlder ? &second : &first;
    }
    pair.firstBody = BodyObjectOf(*pair.first);
    pair.secondBody = BodyObjectOf(*pair.second);
    pair.isTrigger = first.isTrigger || second.isTrigger;
    // A step may find a pair more than once: by its contact points and by a sweep. The points found first stand.
    if (pair.touchedStep == _step) return;
    pair.touchedStep = _step;
    // Velocity and normals are stored as the first side sees them. If `first` has serial 9 and
    // `second` has 4, the sides swap, and a velocity of (0, -2, 0) is kept as (0, 2, 0).
    pair.relativeVelocity = isFirstOlder ? relativeVelocity : -relativeVelocity;
    pair.points.assign(points.begin(), points.end());
    if (!isFirstOlder)
        for (ContactPoint& point : pair.points) point.normal = -point.normal;
}

void ContactDispatcher::EndStep(const std::function<bool(const Collider&)>& isResting) {
    // The lists are kept from step to step, so that a step without new contacts allocates nothing.
    _exits.clear();
    _enters.clear();
    _stays.clear();
    // Exits queued by `End` since the last step go out with this step's, and the queue takes over
    // the emptied list.
    std::swap(_exits, _pendingExits);
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        Pair& pair = it->second;
        const bool isLive = pair.first && pair.second && TakesPart(*pair.first) && TakesPart(*pair.second);
        // An untouched pair is kept while both sides rest: it gets no exit, and no stay either.
        if (pair.touchedStep != _step && isLive && isResting(*pair.first) && isResting(*pair.second)) {
            ++it;
        } else if (pair.touchedStep != _step || !isLive) {
            // A pair whose enter was never delivered goes silently, so no exit comes without an
            // enter.
            if (pair.isEntered) _exits.push_back(std::move(pair));
            it = _pairs.erase(it);
        } else {
            (pair.isEntered ? _stays : _enters).push_back(Snapshot(pair, !pair.isEntered && !pair.isTrigger));
            ++it;
        }
    }
    for (const Pair& pair : _exits) Deliver(Stage::Exit, pair);
    for (const Pair& pair : _enters) Deliver(Stage::Enter, pair);
    for (const Pair& pair : _stays) Deliver(Stage::Stay, pair);
}

ContactDispatcher::Pair ContactDispatcher::Snapshot(const Pair& pair, bool withPoints) {
    Pair copy{pair.first,       pair.second,           pair.firstBody,
              pair.secondBody,  pair.isTrigger,        pair.isEntered,
              pair.touchedStep, pair.relativeVelocity, {}};
    if (withPoints) copy.points = pair.points;
    return copy;
}

void ContactDispatcher::End(const Collider& collider, bool deliverNow) {
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (!Involves(it->second, collider)) {
            ++it;
            continue;
        }
        if (it->second.isEntered) _pendingExits.push_back(std::move(it->second));
        it = _pairs.erase(it);
    }
    if (!deliverNow) return;
    std::vector<Pair> now;
    // Also picks up exits queued by an earlier `End`, such as when the collider was disabled
    // before it was destroyed. They move to a local list first, because a handler may change the
    // queue.
    std::erase_if(_pendingExits, [&](Pair& pair) {
        if (!Involves(pair, collider)) return false;
        now.push_back(std::move(pair));
        return true;
    });
    for (const Pair& pair : now) Deliver(Stage::Exit, pair);
}

void ContactDispatcher::Deliver(Stage stage, const Pair& pair) {
    if (!pair.first || !pair.second) return;
    if (stage != Stage::Exit) {
        // An earlier handler of this step may have ended either side.
        const auto found = _pairs.find(KeyOf(*pair.first, *pair.second));
        if (found == _pairs.end() || !TakesPart(*pair.first) || !TakesPart(*pair.second)) return;
        // Set on the pair in the table, not on the snapshot, and before the handlers run: if one
        // of them ends the pair, its exit is still sent.
        found->second.isEntered = true;
    }
    DeliverTo(stage, pair, true);
    DeliverTo(stage, pair, false);
}

void ContactDispatcher::DeliverTo(Stage stage, const Pair& pair, bool toFirst) {
    const Ref<Collider>& self = toFirst ? pair.first : pair.second;
    const Ref<Collider>& other = toFirst ? pair.second : pair.first;
    // Checked for each side, as the handlers of the first may have destroyed either collider.
    if (!self || !other) return;

    Collision collision;
    // Triggers pass only the other collider, and a solid contact has no stay call, so neither
    // needs this filled in.
    if (!pair.isTrigger && stage != Stage::Stay) {
        collision.collider = other;
        collision.rigidbody = other->AttachedRigidbody();
        collision.gameObject = &other->Object();
        // The second side sees the opposite velocity, and below, the opposite normals.
        collision.relativeVelocity = toFirst ? pair.relativeVelocity : -pair.relativeVelocity;
        if (stage == Stage::Enter) collision.contacts = pair.points;
        if (!toFirst)
            for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
    }

    const auto tell = [&](Component& component) {
        // Tested before each component, since the one told before it may have disabled this one or
        // destroyed the other collider.
        if (!component.IsActiveAndEnabled() || component.IsAwaitingDestruction() || !other) return;
        Guarded(typeid(component), [&] {
            if (pair.isTrigger) {
                if (stage == Stage::Enter) component.OnTriggerEnter(*other);
                if (stage == Stage::Stay) component.OnTriggerStay(*other);
                if (stage == Stage::Exit) component.OnTriggerExit(*other);
            } else {
                if (stage == Stage::Enter) component.OnCollisionEnter(collision);
                if (stage == Stage::Exit) component.OnCollisionExit(collision);
            }
        });
    };
    // By index, since a handler may add components; nothing is removed before the frame ends.
    for (const Ref<GameObject> object : {Ref<GameObject>(&self->Object()), toFirst ? pair.firstBody : pair.secondBody})
        for (std::size_t i = 0; object && i < object->Components().size(); ++i) tell(*object->Components()[i]);
}

}  // namespace engine

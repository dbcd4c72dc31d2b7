/*
 * Gives each owner a slot and generation in one process-wide list; a `Lifetime` holds just that
 * pair, so it can be tested after its owner is gone.
 */
#include "engine/core/lifetime.h"

#include "engine/core/immortal.h"
#include "engine/core/slot_list.h"
#include "engine/core/task.h"

#include <stdexcept>

namespace engine {
namespace {

/// Every owner's slot; the first belongs to the process.
struct Owners {
    SlotList<const Owner*> slots;

    // Takes the first slot before any owner can, since `Lifetime::Process()` names slot 0.
    Owners() { slots.Add(nullptr); }
};

SlotList<const Owner*>& Slots() {
    return Immortal<Owners>().slots;
}

}  // namespace

bool Lifetime::IsAlive() const {
    return Slots().Contains({_slot, _generation});
}

const std::type_info& Lifetime::OwnerType() const {
    const Owner* const* owner = Slots().Find({_slot, _generation});
    return owner && *owner ? typeid(**owner) : typeid(Lifetime);
}

Owner::Owner() {
    const SlotId id = Slots().Add(this);
    _lifetime = {id.slot, id.generation};
}

Owner::~Owner() {
    EndLifetime();
}

void Owner::EndLifetime() {
    if (!_lifetime.IsAlive()) return;
    // Tasks are stopped while the slot still counts as alive; removing it makes a second call
    // return early.
    StopTasks(_lifetime);
    Slots().Remove({_lifetime._slot, _lifetime._generation});
}

void ThrowDeadReference() {
    throw std::logic_error("Used a reference that is unset or whose object is gone");
}

}  // namespace engine

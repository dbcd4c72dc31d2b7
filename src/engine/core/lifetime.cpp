#include "engine/core/lifetime.h"

#include "engine/core/immortal.h"
#include "engine/core/task.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Slot {
    std::uint32_t generation = 1;
    const Owner* owner = nullptr;
};

struct Slots {
    std::vector<Slot> all{1};  ///< The first belongs to the process.
    std::vector<std::uint32_t> unused;
};

}  // namespace

bool Lifetime::IsAlive() const {
    return Immortal<Slots>().all[_slot].generation == _generation;
}

const std::type_info& Lifetime::OwnerType() const {
    const Owner* owner = IsAlive() ? Immortal<Slots>().all[_slot].owner : nullptr;
    return owner ? typeid(*owner) : typeid(Lifetime);
}

Owner::Owner() {
    Slots& slots = Immortal<Slots>();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.all.size()));
        slots.all.emplace_back();
    }
    const std::uint32_t index = slots.unused.back();
    slots.unused.pop_back();
    slots.all[index].owner = this;
    _lifetime = {index, slots.all[index].generation};
}

Owner::~Owner() {
    EndLifetime();
}

void Owner::EndLifetime() {
    if (!_lifetime.IsAlive()) return;
    StopTasks(_lifetime);
    Slots& slots = Immortal<Slots>();
    slots.all[_lifetime._slot] = {_lifetime._generation + 1, nullptr};
    slots.unused.push_back(_lifetime._slot);
}

void ThrowDeadReference() {
    throw std::logic_error("Used a reference that is unset or whose object is gone");
}

}  // namespace engine

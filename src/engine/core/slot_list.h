#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

/// Names one entry of a `SlotList`. It goes stale when that entry is removed, and stays stale when the slot is used
/// again, since the slot's generation has moved on.
struct SlotId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 is never handed out, so a default id names nothing.

    bool operator==(const SlotId&) const = default;
};

/// Values in reused slots, each named by a generational id. Entries keep their address until removed, so a caller
/// may add while it holds a reference to another. The slot freed last is used first. Main thread only.
template <class T>
class SlotList {
public:
    SlotId Add(T value = {}) {
        if (_unused.empty()) {
            _unused.push_back(static_cast<std::uint32_t>(_slots.size()));
            _slots.emplace_back();
        }
        const std::uint32_t slot = _unused.back();
        _unused.pop_back();
        Slot& entry = _slots[slot];
        entry.isInUse = true;
        entry.value = std::move(value);
        ++_count;
        return {slot, entry.generation};
    }

    /// Null when the id is stale or names nothing.
    T* Find(SlotId id) {
        if (id.slot >= _slots.size()) return nullptr;
        Slot& entry = _slots[id.slot];
        return entry.isInUse && entry.generation == id.generation ? &entry.value : nullptr;
    }
    const T* Find(SlotId id) const { return const_cast<SlotList*>(this)->Find(id); }
    bool Contains(SlotId id) const { return Find(id) != nullptr; }

    /// Resets the value, moves the slot's generation on and frees the slot. A stale id does nothing.
    void Remove(SlotId id) {
        if (!Contains(id)) return;
        Slot& entry = _slots[id.slot];
        entry = Slot{.generation = entry.generation + 1};
        _unused.push_back(id.slot);
        --_count;
    }

    /// Entries in use.
    std::size_t Size() const { return _count; }

    /// Calls `visit(id, value)` for each entry in use, in slot order. It may remove the entry that it visits.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            Slot& entry = _slots[i];
            if (entry.isInUse) visit(SlotId{static_cast<std::uint32_t>(i), entry.generation}, entry.value);
        }
    }

private:
    struct Slot {
        std::uint32_t generation = 1;
        bool isInUse = false;
        T value{};
    };

    std::deque<Slot> _slots;
    std::vector<std::uint32_t> _unused;
    std::size_t _count = 0;
};

}  // namespace engine

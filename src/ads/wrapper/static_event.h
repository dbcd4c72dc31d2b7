#pragma once

#include "engine/core/immortal.h"

/// Defines `Owner::name()`, a process-wide event of these arguments that outlives every subscriber.
#define TALLYBALL_STATIC_EVENT(Owner, name, ...)                                                                       \
    Event<__VA_ARGS__>& Owner::name() {                                                                                \
        struct Holder {                                                                                                \
            Event<__VA_ARGS__> event;                                                                                  \
        };                                                                                                             \
        return Immortal<Holder>().event;                                                                               \
    }

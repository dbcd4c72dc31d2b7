#pragma once

namespace engine {

/// The one `T` of the process, value-initialised (a `bool` starts false). It is never destroyed, so destructors of
/// other statics may still use it.
template <class T>
T& Immortal() {
    static T& instance = *new T();
    return instance;
}

}  // namespace engine

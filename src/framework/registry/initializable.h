#pragma once

#include <type_traits>

namespace framework {

/// Run once when the registry first hands an object out. Implementations keep a flag, so a second call does nothing.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

template <class T>
void EnsureInitialize(T& object) {
    if constexpr (std::is_base_of_v<IInitializable, T>)
        static_cast<IInitializable&>(object).Initialize();
    else if constexpr (std::is_polymorphic_v<T>)
        if (auto* initializable = dynamic_cast<IInitializable*>(&object)) initializable->Initialize();
}

}  // namespace framework

#pragma once

#include "engine/scene/component.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a class's list of required fields is handed. The list names each field that the component's own flow calls,
/// follows or builds from, and that its builder must therefore fill: a hook, a `Ref`, a template, or a list of them.
/// A field that the flow can do without is not named.
class RequiredFields {
public:
    /// Anything that tests false while empty: a `Ref`, a hook, a template, a pointer, or a condition over the fields
    /// (`!clips.empty()`).
    template <class Field>
        requires requires(const Field& value) { static_cast<bool>(value); }
    RequiredFields& operator()(std::string_view name, const Field& value) {
        return Note(name, static_cast<bool>(value));
    }

    /// A list is filled when it holds at least one entry and none of them is empty.
    template <class Entry>
    RequiredFields& operator()(std::string_view name, const std::vector<Entry>& list) {
        return Note(name, !list.empty() &&
                              std::ranges::all_of(list, [](const Entry& entry) { return static_cast<bool>(entry); }));
    }

    /// The names of the fields found empty, in the order named.
    const std::vector<std::string_view>& Empty() const { return _empty; }

private:
    RequiredFields& Note(std::string_view name, bool isFilled) {
        if (!isFilled) _empty.push_back(name);
        return *this;
    }

    std::vector<std::string_view> _empty;
};

namespace detail {
struct RequiredList {
    bool (*isOf)(const Component&);
    std::function<void(const Component&, RequiredFields&)> name;
};
void AddRequiredList(RequiredList list);
}  // namespace detail

/// Registers the required fields of `T` and of the classes derived from it. One stands beside each component that
/// has any, at namespace scope in its source file:
///
///     const engine::Requires<BonusManager> bonusManagerNeeds([](const BonusManager& manager, RequiredFields& field) {
///         field("bonusEnd", manager.bonusEnd)("spawnCoins", manager.spawnCoins);
///     });
template <std::derived_from<Component> T>
class Requires {
public:
    using List = void (*)(const T&, RequiredFields&);

    explicit Requires(List list) {
        detail::AddRequiredList(
            {[](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
             [list](const Component& component, RequiredFields& field) {
                 list(dynamic_cast<const T&>(component), field);
             }});
    }
};

/// A required field that the components of one class leave empty.
struct UnwiredField {
    std::string component;  ///< The class, with its namespaces.
    std::string field;
    std::string object;  ///< The path from its root of the first object found with it.
    int count = 0;       ///< Components of that class in the scene that leave it empty.

    /// "gameplay::BonusManager.spawnCoins is empty (on GameScene/Levels/…/Bonus stage)".
    std::string Describe() const;
};

/// Every required field left empty in the scene, on shown and hidden objects alike, one entry for each class and
/// field, in the order found. What waits for destruction is skipped.
std::vector<UnwiredField> FindUnwiredFields();

}  // namespace engine

/*
 * Finds required fields that the components of the scene leave empty. The constructors of Requires
 * hand in their lists through AddRequiredList. FindUnwiredFields later walks down from the world's
 * roots, runs the matching lists on each component and merges the hits by class and field.
 */
#include "engine/scene/required_fields.h"

#include "engine/core/errors.h"
#include "engine/core/immortal.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

/// Filled by the registrations before `main`, read by the check afterwards. A deque, as the check keeps pointers.
std::deque<detail::RequiredList>& Lists() {
    return Immortal<std::deque<detail::RequiredList>>();
}

/// The lists that apply to the class of that component, found once a class.
const std::vector<const detail::RequiredList*>& ListsFor(const Component& component) {
    auto& known = Immortal<std::unordered_map<std::type_index, std::vector<const detail::RequiredList*>>>();
    // The key is the component's exact class, and an empty result is remembered too. A list must
    // therefore be registered before its class is first looked up, or it is not applied to it.
    const auto [found, isNew] = known.try_emplace(typeid(component));
    if (isNew)
        for (const detail::RequiredList& list : Lists())
            if (list.isOf(component)) found->second.push_back(&list);
    // The reference survives later insertions, as an unordered_map leaves its elements in place
    // when it rehashes.
    return found->second;
}

// Recurses to the root first, so the names read from the top down, as in "Level/Enemy".
std::string PathOf(const GameObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

void Collect(const GameObject& object, std::vector<UnwiredField>& found) {
    // Leaves out the descendants as well, which share the doomed state.
    if (object.IsAwaitingDestruction()) return;
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        if (component.IsAwaitingDestruction()) continue;
        RequiredFields fields;
        for (const detail::RequiredList* list : ListsFor(component)) list->name(component, fields);
        for (const std::string_view name : fields.Empty()) {
            const std::string type = TypeName(typeid(component));
            // Three components of one class on A, B and C that lack the same field make one entry
            // with the path of A and a count of 3, which Describe words as A "and 2 more".
            const auto known = std::ranges::find_if(
                found, [&](const UnwiredField& entry) { return entry.component == type && entry.field == name; });
            if (known != found.end())
                ++known->count;
            else
                found.push_back({type, std::string(name), PathOf(object), 1});
        }
    }
    for (const GameObject* child : object.Children()) Collect(*child, found);
}

}  // namespace

void detail::AddRequiredList(RequiredList list) {
    Lists().push_back(std::move(list));
}

std::string UnwiredField::Describe() const {
    return fmt::format("{}.{} is empty (on {}{})", component, field, object,
                       count > 1 ? fmt::format(" and {} more", count - 1) : "");
}

std::vector<UnwiredField> FindUnwiredFields() {
    std::vector<UnwiredField> found;
    for (const GameObject* root : World::Get().Roots()) Collect(*root, found);
    return found;
}

}  // namespace engine

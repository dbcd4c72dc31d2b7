/*
 * Keeps a list of named build functions and swaps the world's contents from one to another. Load
 * checks the request and notes its index, a later request replacing an earlier one;
 * ApplyPendingLoad then tears down the old roots, builds the new scene and raises the event. The
 * list, the pending index and the active index are shared state behind the static methods.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/world.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

namespace engine {
namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

std::vector<Scene> scenes;
std::optional<int> pendingIndex;
int activeIndex = -1;

}  // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    scenes.push_back({std::move(name), std::move(build)});
}

int Scenes::Count() {
    return static_cast<int>(scenes.size());
}

void Scenes::Load(std::string_view name) {
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    if (scene == scenes.end()) throw std::invalid_argument(fmt::format("There is no scene named {}", name));
    Load(static_cast<int>(scene - scenes.begin()));
}

void Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Count())
        throw std::invalid_argument(fmt::format("There is no scene at build index {}", buildIndex));
    pendingIndex = buildIndex;
}

std::string_view Scenes::ActiveName() {
    return activeIndex < 0 ? std::string_view() : scenes[static_cast<std::size_t>(activeIndex)].name;
}

int Scenes::ActiveIndex() {
    return activeIndex;
}

Event<>& Scenes::OnLoaded() {
    static Event<> loaded;
    return loaded;
}

void Scenes::ApplyPendingLoad() {
    if (!pendingIndex) return;
    // The request is cleared before the work begins, so a Load made by the build function or an
    // OnLoaded handler is kept for the next call.
    const int index = *std::exchange(pendingIndex, std::nullopt);
    World::Get().DestroyRoots(false);
    activeIndex = index;
    World::Get().Build(scenes[static_cast<std::size_t>(index)].build);
    OnLoaded().Raise();
}

}  // namespace engine

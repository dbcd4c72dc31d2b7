#pragma once

#include "engine/core/event.h"

#include <functional>
#include <string>

namespace engine {

/// The scenes of the program, in build order, and the change from one to another.
class Scenes {
public:
    /// `build` creates the scene's root objects. The first scene registered has index 0.
    static void Register(std::string name, std::function<void()> build);
    static int Count();

    /// The change happens at the start of the next frame: every root that is not kept is destroyed, and the new scene
    /// is built. Throws for a scene that is not registered.
    static void Load(std::string_view name);
    static void Load(int buildIndex);

    /// Empty, and -1, before the first load.
    static std::string_view ActiveName();
    static int ActiveIndex();
    /// Raised after the new scene's creation steps and before its start steps.
    static Event<>& OnLoaded();

private:
    friend class FrameLoop;
    static void ApplyPendingLoad();
};

}  // namespace engine

#pragma once

#include "engine/engine.h"

namespace content {

/// The store's stage: a turning podium, high above the levels, that shows the item looked at in the store.
struct StorePodium {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> cameraTarget;  ///< What the podium camera follows and looks at.
    engine::Ref<engine::GameObject> cameraPose;    ///< Where the podium camera starts.
};

StorePodium BuildStorePodium(engine::GameObject& sceneRoot);

}  // namespace content

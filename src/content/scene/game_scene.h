#pragma once

namespace content {

/// Builds the game scene's roots: the managers, the camera, the interface and the levels from their files.
void BuildGameScene();

}  // namespace content

#pragma once

namespace content {

/// Builds the game scene's roots: the managers, the camera, the interface and the levels from their files.
void BuildGameScene();
/// A title card that leads into the next scene after a moment.
void BuildLogoScene();
void BuildLoadingScene();

}  // namespace content

#pragma once

namespace content {

/// The studio's splash a moment longer, without the waiting dots, before the loading screen; the studio's telemetry
/// comes up with it.
void BuildLogoScene();
/// The loading screen: it raises the loading flag, waits the remote first-loading delay and loads the game scene.
void BuildLoadingScene();

}  // namespace content

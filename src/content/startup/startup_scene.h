#pragma once

namespace content {

/// The first scene: the SDK's core and start-up screen, which stay for the life of the process, the studio's splash,
/// and the loader that the start-up screen shows on it while the session opens.
void BuildStartupScene();

/// The studio's telemetry. It comes up after the first scene, once the remote configuration is there.
void BuildStudioPlatform();

}  // namespace content

#pragma once

namespace content {

/// The studio's logo on the publisher's splash: a canvas standing before a camera of its own, which the studio logo
/// helper fills, places and colours from the build's branding file, with the publisher's name above it.
void BuildStudioSplash();

}  // namespace content

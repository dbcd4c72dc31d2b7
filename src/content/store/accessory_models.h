#pragma once

namespace content {

/// Registers every accessory, standing on its own origin, and its dark "<name>_silhouette".
void RegisterAccessoryModels();

}  // namespace content

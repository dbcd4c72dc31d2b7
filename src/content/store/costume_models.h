#pragma once

namespace content {

/// Registers every costume: a painted ball of radius 1, its dark "<name>_silhouette" and its lasting effect
/// "particles_<name>".
void RegisterCostumeModels();

}  // namespace content

#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

#include <functional>
#include <memory>

namespace content {

/// Makes a model when first asked for and keeps it for every copy of the blueprint: a run shows only what the ball
/// wears, and the store only what its page shows.
using MeshMaker = std::function<std::shared_ptr<const engine::Mesh>()>;
MeshMaker Once(MeshMaker make);
/// `mesh` in one colour.
engine::Mesh Colored(engine::Mesh mesh, engine::Color color);
/// A copy of `mesh` in the one dark colour of the store's locked items.
std::shared_ptr<const engine::Mesh> Darkened(const engine::Mesh& mesh);
/// A part's place in its model: moved to `at`, turned by Euler `degrees`, then scaled.
engine::Mat4 Place(engine::Vec3 at, engine::Vec3 scale = engine::Vec3(1), engine::Vec3 degrees = engine::Vec3(0));
/// Radians around the vertical axis of a direction from a ball's centre.
float Longitude(engine::Vec3 direction);

}  // namespace content

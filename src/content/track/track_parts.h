#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

#include <memory>
#include <string>

namespace content::track {

std::shared_ptr<const engine::Mesh> Shared(engine::Mesh mesh);

/// The unit meshes the track's models are made of, shared by every level.
const std::shared_ptr<const engine::Mesh>& Box();
const std::shared_ptr<const engine::Mesh>& Cylinder();
const std::shared_ptr<const engine::Mesh>& Cone();
const std::shared_ptr<const engine::Mesh>& Ball();

const std::shared_ptr<engine::Material>& DangerMaterial();
const std::shared_ptr<engine::Material>& SteelMaterial();

/// A child drawn with one mesh, at `at` in its parent's space and stretched by `scale`.
engine::GameObject& Part(engine::GameObject& parent, std::string name, const std::shared_ptr<const engine::Mesh>& mesh,
                         const std::shared_ptr<engine::Material>& material, engine::Vec3 at,
                         engine::Vec3 scale = engine::Vec3(1));

}  // namespace content::track

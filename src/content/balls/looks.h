#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>

namespace content {

/// One meaning for each colour: green can be eaten, red hurts, gold pays.
namespace palette {
inline constexpr engine::Color Edible = engine::Color::Hex(0x3CDC6A);
inline constexpr engine::Color Danger = engine::Color::Hex(0xFF3B4E);
inline constexpr engine::Color Gold = engine::Color::Hex(0xFFC93C);
inline constexpr engine::Color Player = engine::Color::Hex(0x4D7CFF);
inline constexpr engine::Color Gem = engine::Color::Hex(0x3FD8FF);
inline constexpr engine::Color Label = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color Outline = engine::Color::Hex(0x1B1740);
}  // namespace palette

/// How a lit surface shines.
struct Shine {
    float smoothness = 0.85f;
    float specular = 0.6f;
    float rim = 0.5f;
};
inline constexpr Shine MatteShine{0.3f, 0.1f, 0};

/// Segments around a round shape's far outline. Past the fog's end a metre spans about six pixels, so on a ball of
/// 2.5 m the outline stays within a third of a pixel of the true curve.
inline constexpr int FarSegments = 16;

/// A lit material, glossy with a rim light unless told otherwise.
std::shared_ptr<engine::Material> GlossyMaterial(std::string name, engine::Color color, Shine shine = {});
/// The meshes below are made once and shared by every caller.
/// A ball of radius 1 whose eight octants alternate between two colours, so that its roll shows.
std::shared_ptr<const engine::Mesh> PatternedBall(engine::Color first, engine::Color second);
/// A ball of radius 1 with cones standing out of it.
std::shared_ptr<const engine::Mesh> SpikedBall(engine::Color body, engine::Color spikes);
/// A cut gem about 1 m across.
std::shared_ptr<const engine::Mesh> GemMesh();
/// A flat dark disc that lies under a ball.
std::shared_ptr<const engine::Mesh> ContactShadowMesh();
std::shared_ptr<engine::Material> ContactShadowMaterial();

}  // namespace content

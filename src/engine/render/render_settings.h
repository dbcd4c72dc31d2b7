#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

#include <memory>

namespace engine {

/// The scene's light, sky and fog, which every camera shares. A level sets them when it starts.
struct RenderSettings {
    /// Drawn behind everything by cameras that clear to the sky. Null leaves their background colour.
    std::shared_ptr<Material> skybox =
        MakeSkyMaterial(Color::Hex(0x2F7BFF), Color::Hex(0xCDEBFF), Color::Hex(0x7FB2F0));

    /// Points from the sun towards the scene.
    Vec3 sunDirection = Normalized(Vec3(0.5f, -1, 0.25f));
    Color sunColor = Color::Hex(0xFFF4E0);
    float sunIntensity = 1.0f;
    /// Hemisphere ambient: from above, at the horizon, from below.
    Color ambientSky = Color::Hex(0xB8D4FF);
    Color ambientEquator = Color::Hex(0x9AA8C0);
    Color ambientGround = Color::Hex(0x6A6070);
    float ambientIntensity = 0.55f;

    bool fog = true;
    Color fogColor = Color::Hex(0xCDEBFF);
    /// Metres from the camera: clear before the start, wholly fog after the end.
    float fogStart = 40;
    float fogEnd = 140;

    /// How dark a full shadow is, 0 to 1.
    float shadowStrength = 0.6f;
    /// Metres around the camera's focus that shadows cover.
    float shadowDistance = 40;

    static RenderSettings& Current();
};

}  // namespace engine

#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// How a material is shaded.
enum class Shading {
    Lit,    ///< The sun, the hemisphere ambient, glossy specular, the rim light, shadows and fog.
    Unlit,  ///< Colour, texture and vertex colour only, with fog.
    Sky,    ///< The gradient sky: "_TopColor", "_HorizonColor", "_BottomColor".
};
enum class Blend { Opaque, Alpha, Additive };
enum class Cull { Back, Front, None };

/// Draw order: lower first. Opaque things are drawn front to back, transparent ones back to front.
inline constexpr int OpaqueQueue = 2000;
inline constexpr int TransparentQueue = 3000;

/// A look with named properties. Renderers share one material until one asks for its own copy.
///
/// Names the shaders read: "_BaseColor" (or "_Color"), "_MainTex" (or "_BaseMap"), "_MainTex_ST" (tiling xy and
/// offset zw), "_EmissionColor" (shown while the keyword "_EMISSION" is on), "_Smoothness" (0 to 1: how tight the
/// highlight is), "_Specular" (its strength), "_Rim" (rim light strength) and "_RimColor". Other names are kept
/// for whoever reads them.
class Material {
public:
    using Value = std::variant<Color, float, Vec4, std::shared_ptr<Texture>>;

    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool writesDepth = true;
    bool receivesFog = true;
    bool receivesShadows = true;
    int renderQueue = OpaqueQueue;

    explicit Material(std::string materialName = "Material", Shading materialShading = Shading::Lit);
    /// A copy whose name tells it apart.
    std::shared_ptr<Material> Clone() const;
    /// A renderer's own copy of a shared material. It remembers the material it came from, so that copies that
    /// change only the main colour still draw in one batch with it, their colours given per instance.
    static std::shared_ptr<Material> OwnCopyOf(const std::shared_ptr<const Material>& shared);
    /// The material this one draws with: the one it was copied from while they differ in the main colour alone, or
    /// else itself.
    const Material* BatchMaterial() const;

    void SetColor(std::string_view property, Color color) { Set(property, color); }
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetVector(std::string_view property, Vec4 value) { Set(property, value); }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture) { Set(property, std::move(texture)); }
    /// White, 0, zero and null for what was never set.
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    /// The main colour.
    Color MainColor() const { return GetColor("_BaseColor"); }
    void SetMainColor(Color value) { SetColor("_BaseColor", value); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    /// Transparent: drawn after the opaque queue, blended, without writing depth.
    void MakeTransparent(Blend mode = Blend::Alpha);

    /// What the shaders read, gathered when a property changes.
    struct Uniforms {
        Color baseColor = White;
        Color emission = Black;
        Color rimColor = White;
        Vec4 textureTransform{1, 1, 0, 0};
        Color top, horizon, bottom;
        float smoothness = 0.5f;
        float specular = 0.3f;
        float rim = 0;
        const Texture* texture = nullptr;
    };
    const Uniforms& ShaderValues() const;
    /// Changes with every property or keyword change.
    std::uint32_t Version() const { return _version; }

private:
    struct Property {
        std::string name;
        Value value;
    };

    void Set(std::string_view property, Value value);
    const Value* Find(std::string_view property) const;

    bool HasTheStateOf(const Material& other) const;

    std::vector<Property> _properties;
    std::vector<std::string> _keywords;
    std::uint32_t _version = 1;
    mutable std::uint32_t _gatheredVersion = 0;
    mutable Uniforms _uniforms;
    std::shared_ptr<const Material> _origin;
    /// Whether the uniforms matched the origin's but for the main colour, at these versions of the two.
    mutable std::uint32_t _comparedVersion = 0;
    mutable std::uint32_t _comparedOriginVersion = 0;
    mutable bool _isTintOfOrigin = false;
};

/// A sky that runs from `top` through `horizon` to `bottom`.
std::shared_ptr<Material> MakeSkyMaterial(Color top, Color horizon, Color bottom);

}  // namespace engine

/*
 * Stores a material's properties by name and gathers them, on demand, into the plain values that
 * shaders take. Changes made through Set, the keyword methods and MakeTransparent raise a version
 * number, and both the gathered values and the comparison with an origin are reused until a
 * version moves. A material made by OwnCopyOf remembers its origin, so that BatchMaterial can let
 * copies which differ only in base colour share one material for drawing.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {
namespace {

/// The older and newer names of the same properties.
std::string_view Canonical(std::string_view property) {
    // Set and Find both go through this, so a value set as _Color is found as _BaseColor and the
    // two names never make two entries.
    if (property == "_Color") return "_BaseColor";
    if (property == "_BaseMap") return "_MainTex";
    return property;
}

}  // namespace

Material::Material(std::string materialName, Shading materialShading)
    : name(std::move(materialName)), shading(materialShading) {}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // The suffix is added once, however often a copy is cloned again.
    if (!name.ends_with(" (Instance)")) copy->name += " (Instance)";
    return copy;
}

std::shared_ptr<Material> Material::OwnCopyOf(const std::shared_ptr<const Material>& shared) {
    auto copy = shared->Clone();
    // A copy of a copy keeps the first one's origin.
    if (!copy->_origin) copy->_origin = shared;
    return copy;
}

// These are plain fields that can be assigned without raising the version, so they are compared on
// every call and not cached. The name is left out, as it does not affect drawing.
bool Material::HasTheStateOf(const Material& other) const {
    return shading == other.shading && blend == other.blend && cull == other.cull && writesDepth == other.writesDepth &&
           receivesFog == other.receivesFog && receivesShadows == other.receivesShadows &&
           renderQueue == other.renderQueue;
}

// Gives the origin when this material can be drawn as a tinted instance of it, otherwise this
// material itself. The base colour is left out of the comparison because the instance's tint
// carries it.
const Material* Material::BatchMaterial() const {
    if (!_origin || !HasTheStateOf(*_origin)) return this;
    const Material& origin = *_origin;
    // Both versions count, since a change to the origin can end the match as well as one made
    // here.
    if (_comparedVersion != _version || _comparedOriginVersion != origin._version) {
        const Uniforms& a = ShaderValues();
        const Uniforms& b = origin.ShaderValues();
        // Textures are compared by pointer, so two equal images in separate textures do not match.
        _isTintOfOrigin = a.emission == b.emission && a.rimColor == b.rimColor &&
                          a.textureTransform == b.textureTransform && a.top == b.top && a.horizon == b.horizon &&
                          a.bottom == b.bottom && a.smoothness == b.smoothness && a.specular == b.specular &&
                          a.rim == b.rim && a.texture == b.texture;
        _comparedVersion = _version;
        _comparedOriginVersion = origin._version;
    }
    return _isTintOfOrigin ? &origin : this;
}

void Material::Set(std::string_view property, Value value) {
    property = Canonical(property);
    // Rises even when the new value equals the old one; the cost is one more gathering.
    ++_version;
    for (Property& existing : _properties)
        if (existing.name == property) {
            existing.value = std::move(value);
            return;
        }
    _properties.push_back({std::string(property), std::move(value)});
}

// The pointer leads into the property list, so use it before the next Set, which may move or
// replace the value.
const Material::Value* Material::Find(std::string_view property) const {
    property = Canonical(property);
    for (const Property& existing : _properties)
        if (existing.name == property) return &existing.value;
    return nullptr;
}

// Gives white when the property is missing or holds another type; the getters below fall back to
// 0, a zero vector and null in the same way.
Color Material::GetColor(std::string_view property) const {
    const Value* value = Find(property);
    const Color* color = value ? std::get_if<Color>(value) : nullptr;
    return color ? *color : White;
}

float Material::GetFloat(std::string_view property) const {
    const Value* value = Find(property);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : 0;
}

Vec4 Material::GetVector(std::string_view property) const {
    const Value* value = Find(property);
    const Vec4* vector = value ? std::get_if<Vec4>(value) : nullptr;
    return vector ? *vector : Vec4(0);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const Value* value = Find(property);
    const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
    return texture ? *texture : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    return Find(property) != nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Returning early keeps each keyword in the list once and spares the cached values when
    // nothing changes.
    if (IsKeywordEnabled(keyword)) return;
    _keywords.emplace_back(keyword);
    ++_version;
}

void Material::DisableKeyword(std::string_view keyword) {
    if (std::erase(_keywords, keyword) > 0) ++_version;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::MakeTransparent(Blend mode) {
    blend = mode;
    // Without depth writes, what lies behind a transparent surface can still be drawn after it.
    // The queue value also moves its items into the far-to-near order of DrawList.
    writesDepth = false;
    renderQueue = TransparentQueue;
    ++_version;
}

// Works for a const material because the gathered values are only a cache. The reference stays
// bound to that cache, so its contents change at the first call after the version rises.
const Material::Uniforms& Material::ShaderValues() const {
    if (_gatheredVersion == _version) return _uniforms;
    const auto colorOr = [this](std::string_view property, Color fallback) {
        // The fallback serves missing properties only: one that is present with another type gets
        // the getter's own default, here white.
        return HasProperty(property) ? GetColor(property) : fallback;
    };
    const auto floatOr = [this](std::string_view property, float fallback) {
        return HasProperty(property) ? GetFloat(property) : fallback;
    };
    Uniforms& u = _uniforms;
    u.baseColor = GetColor("_BaseColor");
    // An emission colour has no effect until its keyword is enabled.
    u.emission = IsKeywordEnabled("_EMISSION") ? colorOr("_EmissionColor", Black) : Black;
    u.rimColor = GetColor("_RimColor");
    // The getter's zero vector would be wrong for a missing transform, so presence is checked
    // first.
    u.textureTransform = HasProperty("_MainTex_ST") ? GetVector("_MainTex_ST") : Vec4(1, 1, 0, 0);
    u.top = colorOr("_TopColor", Color::Hex(0x3A8DFF));
    u.horizon = colorOr("_HorizonColor", Color::Hex(0xBFE3FF));
    u.bottom = colorOr("_BottomColor", Color::Hex(0x8FB8E8));
    u.smoothness = floatOr("_Smoothness", 0.5f);
    u.specular = floatOr("_Specular", 0.3f);
    u.rim = floatOr("_Rim", 0);
    const Value* texture = Find("_MainTex");
    const auto* held = texture ? std::get_if<std::shared_ptr<Texture>>(texture) : nullptr;
    // A raw pointer is enough: the property keeps the texture alive, and replacing it through Set
    // raises the version, so the pointer is gathered anew before it is handed out again.
    u.texture = held ? held->get() : nullptr;
    _gatheredVersion = _version;
    return u;
}

// Sets the three names that ShaderValues reads into top, horizon and bottom, in place of its
// built-in sky colours.
std::shared_ptr<Material> MakeSkyMaterial(Color top, Color horizon, Color bottom) {
    auto sky = std::make_shared<Material>("Sky", Shading::Sky);
    sky->SetColor("_TopColor", top);
    sky->SetColor("_HorizonColor", horizon);
    sky->SetColor("_BottomColor", bottom);
    return sky;
}

}  // namespace engine

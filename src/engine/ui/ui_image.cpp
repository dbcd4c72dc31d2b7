/*
 * Turns an image into vertices of the batch. `Fill` first refreshes the sprite from the icon, if
 * there is one, then sends a sliced sprite to `FillSliced` and everything else to `FillPart`,
 * which draws a whole, a cut or a radial part. Both make their vertices through `Corners`, which
 * maps points of the rectangle to the screen and the sprite. Icon textures are shared between
 * images through a map of weak pointers.
 */
#include "engine/ui/ui_image.h"

#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_batch.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {
namespace {

/// Makes the vertices of one image: its corners map points of its rectangle onto the screen and the sprite.
struct Corners {
    // Borrowed, so the place must outlive this object.
    const GraphicPlace& place;
    Rect uvRect;
    Color tint;
    Vec4 shape;
    Color outline;
    Vec2 extra;
    bool isShape;

    UiVertex At(Vec2 local) const {
        const Vec2 screen = place.toScreen.Apply(local);
        const Rect& rect = place.rect;
        const Vec2 fraction = (local - rect.min) / glm::max(rect.Size(), Vec2(1e-6f));
        // A shape gets its offset from the centre in pixels, for the distance field; a sprite gets
        // its share of `uvRect`.
        const Vec2 uv = isShape ? screen - place.toScreen.Apply(rect.Center()) : uvRect.min + uvRect.Size() * fraction;
        return {screen, uv, tint, shape, outline, extra};
    }
    // The override gives the quad its own piece of the sprite, for parts whose texture is not in
    // proportion to their place in the rectangle.
    void Quad(UiBatch& batch, const Rect& local, const Rect* uvOverride = nullptr) const {
        if (local.IsEmpty()) return;
        const auto at = [&](Vec2 point, Vec2 uvFraction) {
            UiVertex vertex = At(point);
            if (uvOverride) vertex.uv = uvOverride->min + uvOverride->Size() * uvFraction;
            return vertex;
        };
        batch.Quad(at(local.min, {0, 0}), at({local.max.x, local.min.y}, {1, 0}), at(local.max, {1, 1}),
                   at({local.min.x, local.max.y}, {0, 1}));
    }
};

/// The point where a ray from the centre, at an angle clockwise from up, leaves the rectangle.
Vec2 EdgePoint(const Rect& rect, float radians) {
    // Sine for x and cosine for y make angle 0 point up and growing angles turn clockwise.
    const Vec2 direction{std::sin(radians), std::cos(radians)};
    const Vec2 half = rect.Size() / 2.0f;
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    // The nearer side wins. In a 200 by 100 rectangle at 45 degrees the sides are about 141 and 71
    // away, so the ray leaves through the top, 50 right of and 50 above the centre.
    return rect.Center() + direction * std::min(tx, ty);
}

constexpr float IconRegrowth = 1.25f;  ///< Growth of the shown size that draws an icon again, sharper.
constexpr float SmallestIconPixels = 8;

/// The size in steps of `IconRegrowth` from `SmallestIconPixels` at or above `pixels`, so that images of one icon
/// shown at about one size draw it at the same size.
int IconStep(int pixels) {
    // For 20 pixels the steps run 8, 10, 12.5, 15.6, 19.5, 24.4, and the result is rounded up to
    // 25. Anything up to 8 gives 8.
    float step = SmallestIconPixels;
    while (step < static_cast<float>(pixels)) step *= IconRegrowth;
    return static_cast<int>(std::ceil(step));
}

/// One texture for each icon at each size while any image shows it: the images draw in one batch and hold it once.
std::shared_ptr<const Texture> SharedIcon(const Path& path, glm::ivec2 pixels) {
    // Weak, so the map keeps no texture alive: it goes when the last sprite holding it does.
    static std::map<std::tuple<Path, int, int>, std::weak_ptr<const Texture>> drawn;
    std::weak_ptr<const Texture>& entry = drawn[{path, pixels.x, pixels.y}];
    if (auto texture = entry.lock()) return texture;
    // This also removes the empty entry just looked up, which leaves `entry` dangling. Hence the
    // map is indexed afresh below.
    std::erase_if(drawn, [](const auto& item) { return item.second.expired(); });
    auto texture = std::make_shared<const Texture>(LoadSvg(path, pixels.x, pixels.y),
                                                   TextureOptions{TextureFilter::Linear, TextureWrap::Clamp});
    drawn[{path, pixels.x, pixels.y}] = texture;
    return texture;
}

// Shapes use the atlas name, so they share a draw call with neighbouring text.
std::uint32_t NameOf(const Sprite& sprite) {
    return sprite.texture ? sprite.texture->Name() : AtlasTexture;
}

/// The largest rectangle of the sprite's shape centred in `rect`.
Rect Fitted(const Rect& rect, Vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return rect;
    // A 100 by 50 sprite in a 200 by 200 rectangle scales by 2 and fills 200 by 100 in the middle.
    const float scale = std::min(rect.Width() / spriteSize.x, rect.Height() / spriteSize.y);
    const Vec2 half = spriteSize * scale / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

Sprite Sprite::Of(std::shared_ptr<const Texture> texture) {
    // Read before the pointer is moved away on the next line.
    const Vec2 size = texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0);
    return {std::move(texture), size};
}

void UiImage::LoadIcon(Vec2 pixels) {
    const glm::ivec2 wanted = glm::max(glm::ivec2(glm::ceil(pixels)), glm::ivec2(1));
    // A drawn icon serves until it is shown over 1.25 times its size: one drawn at 25 pixels lasts
    // up to 31, and at 32 it is drawn again at 39. Shrinking never draws it again.
    const bool isSharpEnough = _loadedIcon == icon && sprite.texture &&
                               static_cast<float>(_iconPixels.x) * IconRegrowth >= static_cast<float>(wanted.x) &&
                               static_cast<float>(_iconPixels.y) * IconRegrowth >= static_cast<float>(wanted.y);
    if (isSharpEnough) return;
    const Path path = Path(icon).is_absolute() ? Path(icon) : AssetPath(icon);
    const glm::ivec2 drawn{IconStep(wanted.x), IconStep(wanted.y)};
    sprite = Sprite::Of(SharedIcon(path, drawn));
    _loadedIcon = icon;
    _iconPixels = drawn;
}

void UiImage::Fill(UiBatch& batch, const GraphicPlace& place) {
    const Color tint = color * place.tint;
    // Comes before the choices below, because it replaces `sprite`, which they test.
    if (!icon.empty()) LoadIcon(place.toScreen.Apply(place.rect).Size());
    if (type == ImageType::Sliced && sprite.texture) return FillSliced(batch, place, tint);
    if ((preserveAspect || !icon.empty()) && sprite.texture) {
        // A copy, as the caller's place must stay as it is; it lives until `FillPart` returns.
        GraphicPlace fitted = place;
        fitted.rect = Fitted(place.rect, sprite.size);
        return FillPart(batch, fitted, tint);
    }
    FillPart(batch, place, tint);
}

void UiImage::FillPart(UiBatch& batch, const GraphicPlace& place, Color tint) const {
    const bool isShape = !sprite.texture;
    const float pixels = place.toScreen.scale.y;
    const Vec2 half = place.toScreen.Apply(place.rect).Size() / 2.0f;
    // At most half the shorter side: a radius of 30 pixels on a shape 20 high becomes 10, which
    // rounds its ends into half circles.
    const float radius = std::min({cornerRadius * pixels, half.x, half.y});
    const Corners corners{place,
                          sprite.uv,
                          tint,
                          isShape ? Vec4(static_cast<float>(UiShade::RoundedRect), half.x, half.y, radius)
                                  : Vec4(static_cast<float>(UiShade::Texture), 0, 0, 0),
                          outlineColor.WithAlpha(outlineColor.a * tint.a),
                          {outlineWidth * pixels, std::max(softness * pixels, 1.0f)},
                          isShape};
    batch.SetTexture(NameOf(sprite));
    const float amount = type == ImageType::Filled ? Clamp01(fillAmount) : 1;
    if (amount <= 0) return;
    Rect part = place.rect;
    // A full radial fill is a plain rectangle and takes this way too. A quarter of a 200 wide
    // image covers 0 to 50, or 150 to 200 from the end. `corners` still measures against the whole
    // rectangle, so the sprite is cut off and not squeezed.
    if (type != ImageType::Filled || fillMethod != FillMethod::Radial || amount >= 1) {
        const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
        const float length = part.max[axis] - part.min[axis];
        if (fillFromEnd)
            part.min[axis] = part.max[axis] - length * amount;
        else
            part.max[axis] = part.min[axis] + length * amount;
        // A soft edge fades out beyond the shape as much as within it.
        if (isShape && softness > 0 && amount >= 1)
            part = {part.min - Vec2(softness / 2), part.max + Vec2(softness / 2)};
        return corners.Quad(batch, part);
    }
    // A fan from the centre, clockwise from twelve o'clock, through the corners that the fill passes.
    const Rect& rect = place.rect;
    // The angle from straight up to the top right corner: 45 degrees for a square, about 63 for
    // 200 by 100. The other three follow by symmetry.
    const float cornerAngle = std::atan2(rect.Width(), rect.Height());
    const std::array<float, 4> cornerAngles{cornerAngle, Pi - cornerAngle, Pi + cornerAngle, 2 * Pi - cornerAngle};
    const float end = amount * 2 * Pi;
    const float sign = fillFromEnd ? -1.0f : 1.0f;
    // Room for the most it can need: the centre, the start, four corners and the end.
    std::array<UiVertex, 7> fan{corners.At(rect.Center()), corners.At(EdgePoint(rect, 0))};
    std::size_t count = 2;
    // Half of a square ends at 180 degrees and passes the corners at 45 and 135, so the fan has
    // five points.
    for (const float angle : cornerAngles)
        if (angle < end) fan[count++] = corners.At(EdgePoint(rect, sign * angle));
    fan[count++] = corners.At(EdgePoint(rect, sign * end));
    // Negative angles run the other way round; reversing all but the centre restores the winding
    // of a clockwise fill.
    if (fillFromEnd) std::reverse(fan.begin() + 1, fan.begin() + static_cast<std::ptrdiff_t>(count));
    batch.Fan(std::span(fan).first(count));
}

// Cuts the sprite into three by three parts: corners keep their size, edges stretch along one axis
// and the middle along both.
void UiImage::FillSliced(UiBatch& batch, const GraphicPlace& place, Color tint) const {
    const Corners corners{place,       sprite.uv, tint, {static_cast<float>(UiShade::Texture), 0, 0, 0},
                          Transparent, {},        false};
    batch.SetTexture(NameOf(sprite));
    const Rect& rect = place.rect;
    // Borders in units, shrunk together when the rectangle is smaller than both.
    Vec4 border = sprite.border / std::max(texelsPerUnit, 1e-6f);
    const Vec2 needed{border.x + border.z, border.y + border.w};
    // Each axis shrinks by itself and never grows. Left and right borders of 20 in a width of 30
    // scale by 0.75 to 15 each, leaving no middle.
    const Vec2 shrink = glm::min(Vec2(1), rect.Size() / glm::max(needed, Vec2(1e-6f)));
    border *= Vec4(shrink.x, shrink.y, shrink.x, shrink.y);
    const Vec2 uvPerTexel = sprite.uv.Size() / glm::max(sprite.size, Vec2(1));
    const std::array<float, 4> xs{rect.min.x, rect.min.x + border.x, rect.max.x - border.z, rect.max.x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + border.y, rect.max.y - border.w, rect.max.y};
    // Taken from the full borders, not the shrunk ones, so a small rectangle squeezes the border's
    // image and does not crop it.
    const std::array<float, 4> us{sprite.uv.min.x, sprite.uv.min.x + sprite.border.x * uvPerTexel.x,
                                  sprite.uv.max.x - sprite.border.z * uvPerTexel.x, sprite.uv.max.x};
    const std::array<float, 4> vs{sprite.uv.min.y, sprite.uv.min.y + sprite.border.y * uvPerTexel.y,
                                  sprite.uv.max.y - sprite.border.w * uvPerTexel.y, sprite.uv.max.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect uv{{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
            corners.Quad(batch, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, &uv);
        }
}

}  // namespace engine

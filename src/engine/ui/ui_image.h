#pragma once

#include "engine/ui/graphic.h"

#include <cstdint>

namespace engine {

/// A part of a texture. Without a texture an image is a plain, possibly rounded, shape.
struct Sprite {
    std::uint32_t texture = 0;  ///< A GL texture name; 0 for none.
    Vec2 size{0};               ///< Texels.
    Rect uv{{0, 0}, {1, 1}};    ///< From the bottom left.
    Vec4 border{0};             ///< Texels kept unstretched by a sliced image: left, bottom, right, top.
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite or a shape made in code, tinted by `color`. Shapes have a distance field, so corners and outlines stay
/// crisp at any size.
class UiImage : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;      ///< 0 to 1 of a filled image.
    bool fillFromEnd = false;  ///< From the right, the top, or anticlockwise.
    float cornerRadius = 0;    ///< Canvas units, for a shape.
    float outlineWidth = 0;    ///< Canvas units inside a shape's edge.
    Color outlineColor = Black;
    float texelsPerUnit = 1;  ///< How big a sliced sprite's borders are.

    void Fill(UiBatch& batch, const GraphicPlace& place) override;

private:
    void FillSliced(UiBatch& batch, const GraphicPlace& place, Color tint) const;
    void FillPart(UiBatch& batch, const GraphicPlace& place, Color tint) const;
};

}  // namespace engine

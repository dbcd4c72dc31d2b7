#pragma once

#include "engine/ui/graphic.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

/// A part of a texture. Without a texture an image is a plain, possibly rounded, shape.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Vec2 size{0};             ///< Texels.
    Rect uv{{0, 0}, {1, 1}};  ///< From the bottom left.
    Vec4 border{0};           ///< Texels kept unstretched by a sliced image: left, bottom, right, top.

    /// All of a texture.
    static Sprite Of(std::shared_ptr<const Texture> texture);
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
    float softness = 0;        ///< Canvas units over which a shape's edge fades: a soft shadow. Never under a pixel.
    Color outlineColor = Black;
    float texelsPerUnit = 1;  ///< How big a sliced sprite's borders are.
    /// An SVG file under `assets/` (or a whole path) drawn as the sprite at the size that the image shows at, and drawn
    /// again when that grows. It keeps its shape. Needs a GL context when first drawn.
    std::string icon;
    /// Shows the whole sprite undistorted, centred in the rectangle.
    bool preserveAspect = false;

    void Fill(UiBatch& batch, const GraphicPlace& place) override;

private:
    void LoadIcon(Vec2 pixels);
    void FillSliced(UiBatch& batch, const GraphicPlace& place, Color tint) const;
    void FillPart(UiBatch& batch, const GraphicPlace& place, Color tint) const;

    std::string _loadedIcon;
    glm::ivec2 _iconPixels{0};
};

}  // namespace engine

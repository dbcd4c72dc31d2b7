#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// How the interface shader colours a vertex. The values are the shader's.
enum class UiShade : int {
    Texture = 0,      ///< The texture times the colour.
    RoundedRect = 1,  ///< A rounded rectangle made from its distance field; `uv` is the point from its centre.
    Text = 2,         ///< A glyph of the font atlas's distance field, with an outline.
};

/// One corner of a quad, in screen pixels from the bottom left. `shape` and `extra` carry what the shade needs.
struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color = White;  ///< Premultiplied by the group alpha, not by itself.
    Vec4 shape{0};        ///< x: the shade. Rounded: half width, half height, radius. Text: pixels per field unit.
    Color outline = Transparent;
    Vec2 extra{0};  ///< Rounded: outline width, edge softness. Text: outline width, extra boldness (pixels).
};

/// Texture names for `UiBatch::SetTexture`: the font atlas, which also serves every untextured shape.
inline constexpr std::uint32_t AtlasTexture = 0;

/// Vertices of one frame of interface, cut into draw calls where the texture or the clipping changes.
class UiBatch {
public:
    struct Range {
        std::uint32_t texture = AtlasTexture;  ///< A GL texture name, or `AtlasTexture`.
        std::optional<Rect> scissor;           ///< Screen pixels.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Keeps the storage, so that a frame like the last allocates nothing.
    void Clear();
    void SetTexture(std::uint32_t texture);
    void SetScissor(std::optional<Rect> scissor);
    /// Corners counterclockwise from the bottom left.
    void Quad(const UiVertex& bottomLeft, const UiVertex& bottomRight, const UiVertex& topRight,
              const UiVertex& topLeft);
    /// A fan around the first vertex.
    void Fan(std::span<const UiVertex> vertices);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Range>& Ranges() const { return _ranges; }

private:
    Range& Current();

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Range> _ranges;
    std::uint32_t _texture = AtlasTexture;
    std::optional<Rect> _scissor;
};

}  // namespace engine

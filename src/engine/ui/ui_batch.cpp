/*
 * Gathers triangles and cuts them into ranges, one for each stretch of equal texture and clipping.
 * The setters merely note the state; `Current` compares it with the last range when a shape
 * arrives, so changes with no shape between them cost nothing.
 */
#include "engine/ui/ui_batch.h"

namespace engine {

void UiBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _ranges.clear();
    _texture = AtlasTexture;
    _scissor.reset();
}

void UiBatch::SetTexture(std::uint32_t texture) {
    _texture = texture;
}

void UiBatch::SetScissor(std::optional<Rect> scissor) {
    _scissor = scissor;
}

UiBatch::Range& UiBatch::Current() {
    if (_ranges.empty() || _ranges.back().texture != _texture || _ranges.back().scissor != _scissor)
        _ranges.push_back({_texture, _scissor, static_cast<std::uint32_t>(_indices.size()), 0});
    return _ranges.back();
}

void UiBatch::Quad(const UiVertex& bottomLeft, const UiVertex& bottomRight, const UiVertex& topRight,
                   const UiVertex& topLeft) {
    const UiVertex corners[] = {bottomLeft, bottomRight, topRight, topLeft};
    Fan(corners);
}

void UiBatch::Fan(std::span<const UiVertex> vertices) {
    if (vertices.size() < 3) return;
    // Must come before the indices are added, since a new range starts at their present count.
    Range& range = Current();
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i, first + i + 1});
    // A fan of n corners has n - 2 triangles: a quad adds 6 indices.
    range.indexCount += static_cast<std::uint32_t>(3 * (vertices.size() - 2));
}

}  // namespace engine

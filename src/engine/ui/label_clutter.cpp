#include "engine/ui/label_clutter.h"

#include "engine/core/math.h"

namespace engine {
namespace {

/// Screen pixels of an em below which a label is gone, and from which it is whole.
constexpr float UnreadableEm = 7, ReadableEm = 13;
/// A label that is covered over this share of its area is gone.
constexpr float HiddenShare = 0.4f;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

}  // namespace

void LabelOpacities(std::span<const LabelFootprint> labels, std::span<float> opacities) {
    for (std::size_t at = labels.size(); at-- > 0;) {
        const LabelFootprint& label = labels[at];
        float opacity = Clamp01((label.emPixels - UnreadableEm) / (ReadableEm - UnreadableEm));
        const float area = Area(label.screen);
        if (opacity > 0 && area > 0) {
            float covered = 0;
            for (std::size_t over = at + 1; over < labels.size(); ++over)
                covered += Area(label.screen.Intersect(labels[over].screen)) * opacities[over];
            opacity *= 1 - Clamp01(covered / area / HiddenShare);
        }
        opacities[at] = opacity;
    }
}

}  // namespace engine

#pragma once

#include "engine/ui/rect.h"

#include <span>

namespace engine {

/// Where a label in the scene lands on the screen this frame.
struct LabelFootprint {
    Rect screen;     ///< Pixels, outline included.
    float emPixels;  ///< Screen pixels of one em: how large its type reads.
};

/// How opaque each label is drawn so that labels never pile up unreadably: one too small to read fades out, and one
/// that a later label is drawn over gives way by as much of it as that label covers. The labels come in drawing order,
/// each over those before it. A label that has faded hides nothing.
void LabelOpacities(std::span<const LabelFootprint> labels, std::span<float> opacities);

}  // namespace engine

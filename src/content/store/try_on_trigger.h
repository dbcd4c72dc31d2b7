#pragma once

#include "engine/spline/spline.h"
#include "metagame/cosmetics/costume_preview_trigger.h"

namespace content {

/// The try-on gate at one place on a road: an arch of gold with the due reward turning inside it. It shows only on a
/// level whose reward has come due.
metagame::CostumePreviewTrigger& BuildTryOnTrigger(engine::GameObject& root, engine::Spline& road, double metres,
                                                   float side);

}  // namespace content

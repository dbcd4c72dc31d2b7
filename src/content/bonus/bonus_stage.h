#pragma once

#include "engine/scene/template.h"
#include "gameplay/bonus/bonus_manager.h"

namespace content {

/// The bonus stage: a straight bonus path of that many metres from the stage's origin along its forward axis, rows
/// of cube walls or number blocks in the colours of the finish gradient, the record flag, and an end with a finish
/// arch and three podiums. Put it under a `BonusHolder` whose positioner stands at the end of the road.
engine::Template<gameplay::BonusManager> BonusStageTemplate(float pathMetres = 600);

}  // namespace content

#pragma once

#include "engine/scene/template.h"
#include "framework/save/active_save_data.h"
#include "gameplay/zones/base_zone.h"

namespace content {

/// A round pad that fills with gold as it is paid for, with the cost left floating above it. Its trigger is a box
/// of the pad's size, a metre high.
engine::Template<gameplay::BaseZone> ZoneTemplate(framework::ZoneSaveData data, int cost, float radius = 1.5f);

}  // namespace content

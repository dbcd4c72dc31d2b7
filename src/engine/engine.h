#pragma once

// What nearly every component needs. The other systems are included by name.
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/scheduler.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

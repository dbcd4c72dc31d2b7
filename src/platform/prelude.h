#pragma once

#include "engine/engine.h"

namespace platform {
using namespace engine;
}

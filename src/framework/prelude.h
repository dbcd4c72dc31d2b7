#pragma once

#include "engine/engine.h"

namespace framework {
using namespace engine;
}

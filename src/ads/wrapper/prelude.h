#pragma once

#include "engine/engine.h"

namespace ads {
using namespace engine;
}

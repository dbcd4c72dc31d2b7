#pragma once

#include "engine/engine.h"

namespace social {
using namespace engine;
}

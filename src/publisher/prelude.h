#pragma once

#include "engine/engine.h"

namespace publisher {
using namespace engine;
}

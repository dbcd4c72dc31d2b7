#pragma once

#include "engine/engine.h"

namespace chat {
using namespace engine;
}

#pragma once

#include "gameplay/prelude.h"
#include "metagame/prelude.h"

namespace content {
using namespace gameplay;
using namespace metagame;
}  // namespace content

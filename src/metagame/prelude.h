#pragma once

#include "framework/prelude.h"

namespace metagame {
using namespace framework;
}

#pragma once

#include "framework/prelude.h"

namespace gameplay {
using namespace framework;
}

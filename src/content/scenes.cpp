#include "content/scenes.h"

namespace content {

void RegisterScenes() {}

}  // namespace content

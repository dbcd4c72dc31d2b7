/*
 * Keeps one settings object for the whole program, built on first use.
 */
#include "engine/render/render_settings.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine

/*
 * Passes text to SDL's clipboard, turning its zero for success into true.
 */
#include "platform/clipboard.h"

#include <SDL.h>

namespace platform {

bool CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform

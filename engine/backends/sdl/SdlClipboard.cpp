/*
 * Passes text to and from SDL's clipboard; a failed write is logged, a null read becomes an empty
 * string, and SDL's copy is freed here.
 */
#include "engine/backends/sdl/SdlClipboard.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace Engine {

void SdlClipboard::setText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::error(std::string("Engine::SdlClipboard: ") + SDL_GetError());
}

std::string SdlClipboard::getText() {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

} // namespace Engine

#include "platform/sdl/SystemLinks.h"

#include "platform/engine/Log.h"

#include <SDL.h>

namespace Engine::Sdl {

void SystemLinks::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("The link could not be copied: ") + SDL_GetError());
    }
}

void SystemLinks::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        // Without its query: a sign-in link carries its state there.
        Log::Error("The link " + url.substr(0, url.find_first_of("?#")) + " could not be opened: " + SDL_GetError());
    }
}

} // namespace Engine::Sdl

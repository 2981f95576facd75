#include "platform/sdl/SystemLinks.h"

#include "platform/engine/Log.h"
#include "platform/services/SafeLink.h"

#include <SDL.h>

namespace Engine::Sdl {

void SystemLinks::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("The link could not be copied: ") + SDL_GetError());
    }
}

void SystemLinks::OpenUrl(const std::string& url) {
    // The address goes to another program (xdg-open): only a plain web
    // link may, never a file: link or something it would take as an option.
    std::string why;
    if (!Services::IsSafeLink(url, why)) {
        Log::Error("The link " + url + " is not opened: " + why);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("The link " + url + " could not be opened: " + SDL_GetError());
    }
}

} // namespace Engine::Sdl

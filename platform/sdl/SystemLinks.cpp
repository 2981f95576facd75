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
    // Logged without its query: a sign-in link carries its state there.
    const std::string shown = url.substr(0, url.find_first_of("?#"));
    std::string why;
    if (!Services::IsSafeLink(url, why)) {
        Log::Error("The link " + shown + " is not opened: " + why);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("The link " + shown + " could not be opened: " + SDL_GetError());
    }
}

} // namespace Engine::Sdl

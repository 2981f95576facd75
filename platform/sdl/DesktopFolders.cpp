/*
 * Asks SDL for the per-user folder and copies the path before freeing SDL's string; a failure is
 * logged and gives an empty path.
 */
#include "platform/sdl/DesktopFolders.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <string>

namespace Engine::Sdl {

std::filesystem::path PreferencesFolder(const char* application) {
    char* path = SDL_GetPrefPath("", application);
    if (!path) {
        Log::Error(std::string("No folder for the game's values: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

} // namespace Engine::Sdl

/*
 * Works out two per-user folders, one through SDL and one by trying the environment, then the
 * desktop's own list, then a fixed name under the home folder. An empty path means "not found"
 * throughout, and it is what sends the search on to its next step.
 */
#include "platform/sdl/DesktopFolders.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Engine::Sdl {
namespace {

/// The environment variable's value when it is an absolute path.
std::filesystem::path AbsoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative value counts as unset, so the folder never depends on the working directory.
    return value && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

/// The pictures folder that user-dirs.dirs names, or empty. Its lines read
/// XDG_PICTURES_DIR="$HOME/Pictures"; "$HOME/" alone means the home folder,
/// which xdg-user-dirs writes for a folder turned off.
std::filesystem::path FromUserDirs(const std::filesystem::path& home) {
    std::filesystem::path config = AbsoluteFrom("XDG_CONFIG_HOME");
    if (config.empty()) {
        config = home / ".config";
    }
    std::ifstream dirs(config / "user-dirs.dirs");
    const std::string prefix = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        // The prefix itself ends in a quote, so a line of just the prefix would pass the last
        // test; the size test keeps the length below from wrapping under zero.
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') {
            continue;
        }
        const std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        // "$HOME/" is six characters: "$HOME/Pictures" leaves "Pictures" to join to the home
        // folder.
        if (value.rfind("$HOME/", 0) == 0 && value.size() > 6) {
            return home / value.substr(6);
        }
        if (!value.empty() && value.front() == '/') {
            return value;
        }
    }
    return {};
}

} // namespace

std::filesystem::path PreferencesFolder(const char* application) {
    char* path = SDL_GetPrefPath("", application);
    if (!path) {
        Log::Error(std::string("No folder for the game's values: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path folder(path);
    // SDL allocated the string, so it is freed only after the path has copied it.
    SDL_free(path);
    return folder;
}

std::filesystem::path PicturesFolder() {
    if (std::filesystem::path named = AbsoluteFrom("XDG_PICTURES_DIR"); !named.empty()) {
        return named;
    }
    const std::filesystem::path home = AbsoluteFrom("HOME");
    if (home.empty()) {
        return {};
    }
    const std::filesystem::path listed = FromUserDirs(home);
    return listed.empty() ? home / "Pictures" : listed;
}

} // namespace Engine::Sdl

/*
 * Passes texts to SDL's clipboard and addresses to its URL opener. Both opening methods check
 * their argument first and stop with a log entry when it is refused; callers get no result.
 * OpenFile goes through FileUrl, and not through the web link check of OpenUrl, which is for
 * another kind of address.
 */
#include "platform/sdl/SystemLinks.h"

#include "platform/engine/Log.h"
#include "platform/services/HomeRelativePath.h"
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
    // The whole address goes out; only the logged form is shortened.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("The link " + shown + " could not be opened: " + SDL_GetError());
    }
}

std::string SystemLinks::FileUrl(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : file.string()) {
        // char may be signed; without the cast a byte above 0x7F would shift to a negative index
        // into kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0F];
        }
    }
    return url;
}

void SystemLinks::OpenFile(const std::filesystem::path& file) {
    std::error_code error;
    // A relative path is refused before the disk is asked. With `error` passed, a failed lookup
    // gives false instead of throwing.
    if (!file.is_absolute() || !std::filesystem::is_regular_file(file, error)) {
        Log::Error("The file " + Services::HomeRelativePath(file) + " is not opened: it is no file of the game's");
        return;
    }
    if (SDL_OpenURL(FileUrl(file).c_str()) != 0) {
        Log::Error("The file " + Services::HomeRelativePath(file) + " could not be opened: " + SDL_GetError());
    }
}

} // namespace Engine::Sdl

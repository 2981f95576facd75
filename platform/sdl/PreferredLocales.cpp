/*
 * Turns SDL's list of preferred locales into language codes, in SDL's order and without repeats;
 * the result is never empty.
 */
#include "platform/sdl/PreferredLocales.h"

#include <SDL.h>
#include <algorithm>

namespace Engine::Sdl {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> codes;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* locale = locales; locale->language; ++locale) {
            std::string code = locale->language;
            // The country is optional: "en" with "GB" gives "en-GB", while "fr" alone stays "fr".
            if (locale->country && *locale->country) {
                code += std::string("-") + locale->country;
            }
            // "C" and "POSIX" name no language.
            if (code != "C" && code != "POSIX" && std::find(codes.begin(), codes.end(), code) == codes.end()) {
                codes.push_back(std::move(code));
            }
        }
        // SDL hands the list over to the caller, who must free it.
        SDL_free(locales);
    }
    if (codes.empty()) {
        codes.push_back("en");
    }
    return codes;
}

} // namespace Engine::Sdl

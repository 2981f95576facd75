#include "platform/sdl/SdlContext.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <string>

namespace Engine::Sdl {

std::unique_ptr<SdlContext> SdlContext::Start() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return nullptr;
    }
    // SVG is built into SDL_image and needs no init; PNG does.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::Error(std::string("SDL_image could not start: ") + IMG_GetError());
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        IMG_Quit();
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlContext>(new SdlContext());
}

SdlContext::~SdlContext() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

} // namespace Engine::Sdl

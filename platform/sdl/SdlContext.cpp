#include "platform/sdl/SdlContext.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>

namespace Engine::Sdl {

std::unique_ptr<SdlContext> SdlContext::Start() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return nullptr;
    }
    // SDL_image needs no start: it is opened with the first PNG loaded
    // (ImageLibrary.cpp), and starts its PNG support then.
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlContext>(new SdlContext());
}

SdlContext::~SdlContext() {
    TTF_Quit();
    SDL_Quit();
}

} // namespace Engine::Sdl

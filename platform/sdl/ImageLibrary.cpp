// SDL_image, opened when the game first loads or saves a PNG (the window's
// icon, once the first frame is shown; screenshots; the pictures of plays)
// instead of when the process starts: with the pictures baked and decoded by the game's own
// QOI decoder, nothing before the first frame needs it, and Debian's build
// brings nine more libraries (TIFF, WebP, JPEG and theirs), about 4 ms of
// every start before main() ran. Without the library the forwarders fail
// as SDL_image does on a file it cannot read, with the reason in
// SDL_GetError.
//
// An IMG_ function the game starts calling needs its forwarder here (the
// link fails until it has one).
#include "platform/sdl/MissingFunction.h"

#include <SDL_image.h>

namespace {

const Engine::LateLibrary& Image() {
    static const Engine::LateLibrary library("libSDL2_image-2.0.so.0");
    return library;
}

} // namespace

extern "C" {

SDL_Surface* SDLCALL IMG_Load(const char* file) {
    static const auto function = Image().Find<decltype(IMG_Load)>("IMG_Load");
    return function ? function(file) : Engine::Sdl::MissingFrom<SDL_Surface*>(Image(), nullptr);
}

SDL_Surface* SDLCALL IMG_LoadQOI_RW(SDL_RWops* src) {
    static const auto function = Image().Find<decltype(IMG_LoadQOI_RW)>("IMG_LoadQOI_RW");
    return function ? function(src) : Engine::Sdl::MissingFrom<SDL_Surface*>(Image(), nullptr);
}

int SDLCALL IMG_SavePNG(SDL_Surface* surface, const char* file) {
    static const auto function = Image().Find<decltype(IMG_SavePNG)>("IMG_SavePNG");
    return function ? function(surface, file) : Engine::Sdl::MissingFrom(Image(), -1);
}

int SDLCALL IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
    static const auto function = Image().Find<decltype(IMG_SavePNG_RW)>("IMG_SavePNG_RW");
    if (!function) {
        if (freedst && dst) {
            SDL_RWclose(dst);
        }
        return Engine::Sdl::MissingFrom(Image(), -1);
    }
    return function(surface, dst, freedst);
}

} // extern "C"

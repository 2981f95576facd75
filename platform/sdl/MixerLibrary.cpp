// SDL_mixer, opened when the game first opens its sound device (after the
// first frame is shown) instead of when the process starts: Debian's build
// of it brings some twenty more libraries (a MIDI synthesiser, GLib, JACK,
// codecs), and loading them all took longer than everything else the game
// does before its first frame. The game links to these definitions of the
// Mix_ functions it calls, which forward to the library's own. Without the
// library they fail as SDL_mixer does without a sound device, with the
// reason in SDL_GetError, and the game plays on silently.
//
// A Mix_ function the game starts calling needs its forwarder here (the
// link fails until it has one).
#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

void* Library() {
    static void* const library = SDL_LoadObject(kLibrary);
    return library;
}

template <class Function>
Function* Find(const char* name) {
    void* library = Library();
    return library ? reinterpret_cast<Function*>(SDL_LoadFunction(library, name)) : nullptr;
}

template <class Result>
Result Missing(Result result) {
    SDL_SetError("%s could not be loaded", kLibrary);
    return result;
}

} // namespace

extern "C" {

int SDLCALL Mix_Init(int flags) {
    static const auto function = Find<decltype(Mix_Init)>("Mix_Init");
    return function ? function(flags) : Missing(0);
}

void SDLCALL Mix_Quit(void) {
    static const auto function = Find<decltype(Mix_Quit)>("Mix_Quit");
    if (function) {
        function();
    }
}

int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    static const auto function = Find<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
    return function ? function(frequency, format, channels, chunksize) : Missing(-1);
}

void SDLCALL Mix_CloseAudio(void) {
    static const auto function = Find<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    if (function) {
        function();
    }
}

int SDLCALL Mix_AllocateChannels(int numchans) {
    static const auto function = Find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
    return function ? function(numchans) : Missing(0);
}

Mix_Chunk* SDLCALL Mix_LoadWAV(const char* file) {
    static const auto function = Find<decltype(Mix_LoadWAV)>("Mix_LoadWAV");
    return function ? function(file) : Missing<Mix_Chunk*>(nullptr);
}

void SDLCALL Mix_FreeChunk(Mix_Chunk* chunk) {
    static const auto function = Find<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
    if (function) {
        function(chunk);
    }
}

int SDLCALL Mix_VolumeChunk(Mix_Chunk* chunk, int volume) {
    static const auto function = Find<decltype(Mix_VolumeChunk)>("Mix_VolumeChunk");
    return function ? function(chunk, volume) : Missing(-1);
}

int SDLCALL Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    static const auto function = Find<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
    return function ? function(channel, chunk, loops) : Missing(-1);
}

int SDLCALL Mix_HaltChannel(int channel) {
    static const auto function = Find<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
    return function ? function(channel) : Missing(-1);
}

int SDLCALL Mix_Playing(int channel) {
    static const auto function = Find<decltype(Mix_Playing)>("Mix_Playing");
    return function ? function(channel) : Missing(0);
}

} // extern "C"

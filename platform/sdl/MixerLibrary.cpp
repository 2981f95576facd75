// SDL_mixer, opened when the game first opens its sound device (after the
// first frame is shown) instead of when the process starts: Debian's build
// of it brings fourteen more libraries (a MIDI synthesiser, GLib, JACK,
// codecs), and loading them took about 7 ms of every start before main()
// ran. Without the library the forwarders fail as SDL_mixer does without a
// sound device, with the reason in SDL_GetError: the game plays on silently.
//
// A Mix_ function the game starts calling needs its forwarder here (the
// link fails until it has one).
#include "platform/sdl/MissingFunction.h"

#include <SDL_mixer.h>

namespace {

const Engine::LateLibrary& Mixer() {
    static const Engine::LateLibrary library("libSDL2_mixer-2.0.so.0");
    return library;
}

} // namespace

extern "C" {

int SDLCALL Mix_Init(int flags) {
    static const auto function = Mixer().Find<decltype(Mix_Init)>("Mix_Init");
    return function ? function(flags) : Engine::Sdl::MissingFrom(Mixer(), 0);
}

void SDLCALL Mix_Quit(void) {
    static const auto function = Mixer().Find<decltype(Mix_Quit)>("Mix_Quit");
    if (function) {
        function();
    }
}

int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    static const auto function = Mixer().Find<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
    return function ? function(frequency, format, channels, chunksize) : Engine::Sdl::MissingFrom(Mixer(), -1);
}

void SDLCALL Mix_CloseAudio(void) {
    static const auto function = Mixer().Find<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    if (function) {
        function();
    }
}

int SDLCALL Mix_AllocateChannels(int numchans) {
    static const auto function = Mixer().Find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
    return function ? function(numchans) : Engine::Sdl::MissingFrom(Mixer(), 0);
}

Mix_Chunk* SDLCALL Mix_LoadWAV(const char* file) {
    static const auto function = Mixer().Find<decltype(Mix_LoadWAV)>("Mix_LoadWAV");
    return function ? function(file) : Engine::Sdl::MissingFrom<Mix_Chunk*>(Mixer(), nullptr);
}

void SDLCALL Mix_FreeChunk(Mix_Chunk* chunk) {
    static const auto function = Mixer().Find<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
    if (function) {
        function(chunk);
    }
}

int SDLCALL Mix_VolumeChunk(Mix_Chunk* chunk, int volume) {
    static const auto function = Mixer().Find<decltype(Mix_VolumeChunk)>("Mix_VolumeChunk");
    return function ? function(chunk, volume) : Engine::Sdl::MissingFrom(Mixer(), -1);
}

int SDLCALL Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    static const auto function = Mixer().Find<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
    return function ? function(channel, chunk, loops) : Engine::Sdl::MissingFrom(Mixer(), -1);
}

int SDLCALL Mix_HaltChannel(int channel) {
    static const auto function = Mixer().Find<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
    return function ? function(channel) : Engine::Sdl::MissingFrom(Mixer(), -1);
}

int SDLCALL Mix_Playing(int channel) {
    static const auto function = Mixer().Find<decltype(Mix_Playing)>("Mix_Playing");
    return function ? function(channel) : Engine::Sdl::MissingFrom(Mixer(), 0);
}

} // extern "C"

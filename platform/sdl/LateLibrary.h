#pragma once

#include <SDL.h>

namespace Engine::Sdl {

/// A shared library the game opens when it first calls into it rather than
/// when the process starts, then keeps open for the run as a linked one
/// would be. The game links to forwarders of its functions
/// (MixerLibrary.cpp, ImageLibrary.cpp), each finding its function once.
class LateLibrary {
public:
    explicit LateLibrary(const char* file) : file_(file), handle_(SDL_LoadObject(file)) {}
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    /// The library's function `name`, or nullptr when it has none or the
    /// library could not be opened.
    template <class Function>
    Function* Find(const char* name) const {
        return handle_ ? reinterpret_cast<Function*>(SDL_LoadFunction(handle_, name)) : nullptr;
    }
    /// `failed`, with SDL's error saying why: what a forwarder returns when
    /// its function is missing.
    template <class Result>
    Result Missing(Result failed) const {
        SDL_SetError("%s could not be loaded", file_);
        return failed;
    }

private:
    const char* file_;
    void* handle_; // never closed: its functions are called until the process ends
};

} // namespace Engine::Sdl

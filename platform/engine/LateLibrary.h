#pragma once

#include <dlfcn.h>

namespace Engine {

/// A shared library the game opens when it first calls into it rather than
/// when the process starts, then keeps open for the run as a linked one
/// would be: a library that brings many more with it (SDL_mixer, libcurl,
/// libsecret) costs a run that never needs it neither the time to load
/// them nor their memory. The game links to forwarders of the functions it
/// calls (a file beside the code that calls them: MixerLibrary.cpp,
/// CurlLibrary.cpp, ...), each finding its function once; without the
/// library, a forwarder fails as the library's own function fails.
class LateLibrary {
public:
    explicit LateLibrary(const char* file) : file_(file), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    /// The library's function `name` (or one of the libraries it brings),
    /// or nullptr when it has none or the library could not be opened.
    template <class Function>
    Function* Find(const char* name) const {
        return handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
    }
    const char* File() const { return file_; }

private:
    const char* file_;
    void* handle_; // never closed: its functions are called until the process ends
};

} // namespace Engine

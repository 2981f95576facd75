#include "platform/sdl/AlsaMessages.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>

namespace Engine::Sdl {
namespace {

// ALSA's error handler type (alsa/error.h), declared here so that building
// needs no ALSA headers: SDL itself loads the library only when it is there.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

// ALSA's own messages are printf formats: saying so lets the compiler check our
// use of them as one.
[[gnu::format(printf, 5, 6)]] void ToTheLog(const char* file, int line, const char* function, int, const char* format,
                                            ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info(Format("ALSA lib %s:%d:(%s) %s", file ? file : "?", line, function ? function : "?", text));
}

} // namespace

void SendAlsaMessagesToTheLog() {
    // The library SDL opens is this same one: the handler is set for it too.
    // It stays loaded for the run, as SDL's own handle keeps it anyway.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) {
        return;
    }
    if (auto* setHandler = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&ToTheLog);
    }
}

} // namespace Engine::Sdl

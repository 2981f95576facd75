#include "platform/sdl/Screenshot.h"

#include "platform/engine/Log.h"
#include "platform/sdl/Window.h"

#include <SDL_image.h>

namespace Engine::Sdl {

bool SaveScreenshot(const Window& window, const std::filesystem::path& file) {
    const SurfacePtr frame = window.ReadPixels();
    if (!frame) {
        return false;
    }
    if (IMG_SavePNG(frame.get(), file.string().c_str()) != 0) {
        Log::Error("Screenshot " + file.string() + " could not be saved: " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Engine::Sdl

#include "platform/sdl/Screenshot.h"

#include "platform/engine/Log.h"
#include "platform/sdl/Window.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Sdl {

namespace {

SurfacePtr Scaled(SurfacePtr frame, float scale) {
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame->w) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame->h) * scale)));
    if (width == frame->w && height == frame->h) {
        return frame;
    }
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, frame->format->format));
    if (!scaled || SDL_SoftStretchLinear(frame.get(), nullptr, scaled.get(), nullptr) != 0) {
        Log::Error(std::string("The screenshot could not be scaled: ") + SDL_GetError());
        return nullptr;
    }
    return scaled;
}

} // namespace

bool SaveScreenshot(const Window& window, const std::filesystem::path& file, float scale) {
    SurfacePtr frame = window.ReadPixels();
    if (frame && scale > 0.0f) {
        frame = Scaled(std::move(frame), scale);
    }
    // The picture is opaque: no alpha channel, a smaller file.
    if (frame) {
        frame.reset(SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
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

#include "platform/sdl/Screenshot.h"

#include "platform/engine/Log.h"
#include "platform/sdl/Window.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Sdl {
namespace {

// The frame is read a band at a time, never copied whole: a full frame is
// megabytes. A band is this many rows of the saved picture.
constexpr int kBandRows = 64;

void ReportScaling() {
    Log::Error(std::string("The screenshot could not be scaled: ") + SDL_GetError());
}

/// The frame scaled to `shot`'s size, band by band when the frame's height
/// is a whole multiple of the picture's (each band then scales exactly as
/// the whole would), else in one piece.
bool ReadScaled(const Window& window, SDL_Surface& shot) {
    const ScreenSize frame = window.PictureSize();
    const int frameRowsPerRow = frame.height % shot.h == 0 ? frame.height / shot.h : 0;
    const int bandRows = frameRowsPerRow > 0 ? std::min(kBandRows, shot.h) : shot.h;
    const int bandFrameRows = frameRowsPerRow > 0 ? bandRows * frameRowsPerRow : frame.height;
    const SurfacePtr band(SDL_CreateRGBSurfaceWithFormat(0, frame.width, bandFrameRows, 32, SDL_PIXELFORMAT_ARGB8888));
    const SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, shot.w, bandRows, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!band || !scaled) {
        ReportScaling();
        return false;
    }
    for (int row = 0; row < shot.h; row += bandRows) {
        const int rows = std::min(bandRows, shot.h - row);
        const int frameRows = frameRowsPerRow > 0 ? rows * frameRowsPerRow : frame.height;
        if (!window.ReadRows(row * frameRowsPerRow, frameRows, SDL_PIXELFORMAT_ARGB8888, band->pixels, band->pitch)) {
            return false;
        }
        SDL_Rect from{0, 0, frame.width, frameRows};
        SDL_Rect to{0, 0, shot.w, rows};
        if (SDL_SoftStretchLinear(band.get(), &from, scaled.get(), &to) != 0) {
            ReportScaling();
            return false;
        }
        auto* into = static_cast<Uint8*>(shot.pixels) + row * shot.pitch;
        if (SDL_ConvertPixels(shot.w, rows, SDL_PIXELFORMAT_ARGB8888, scaled->pixels, scaled->pitch,
                              SDL_PIXELFORMAT_RGB24, into, shot.pitch) != 0) {
            ReportScaling();
            return false;
        }
    }
    return true;
}

} // namespace

bool SaveScreenshot(const Window& window, const std::filesystem::path& file, float scale) {
    const ScreenSize frame = window.PictureSize();
    const float factor = scale > 0.0f ? scale : 1.0f;
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame.width) * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame.height) * factor)));
    // The picture is opaque: no alpha channel, a smaller file.
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot) {
        return false;
    }
    const bool read = width == frame.width && height == frame.height
                          ? window.ReadRows(0, frame.height, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch)
                          : ReadScaled(window, *shot);
    if (!read) {
        return false;
    }
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
        Log::Error("Screenshot " + file.string() + " could not be saved: " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Engine::Sdl

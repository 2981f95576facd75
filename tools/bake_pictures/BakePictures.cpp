// Bakes one picture of the assets into the QOI file the game loads:
//   bake_pictures OUT.qoi PICTURE.svg
// The picture is rasterised by SDL_image, the very rasteriser the game
// would otherwise run at start-up, at the size its viewBox gives (the size
// the game draws it at), so the baked pixels are the ones the game drew.
// Whether it is opaque goes into the file (three channels or four).
#include "platform/sdl/Handles.h"
#include "platform/sdl/Qoi.h"

#include <SDL_image.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

bool Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Written aside and renamed, so an interrupted build leaves no half file.
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            return false;
        }
    }
    std::filesystem::rename(partial, file, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bake_pictures OUT.qoi PICTURE.svg\n");
        return 2;
    }
    const Engine::Sdl::SurfacePtr picture(IMG_Load(argv[2]));
    if (!picture) {
        std::fprintf(stderr, "bake_pictures: %s could not be read: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    const std::vector<std::uint8_t> baked = Engine::Sdl::Qoi::Encode(*picture);
    if (baked.empty() || !Write(argv[1], baked)) {
        std::fprintf(stderr, "bake_pictures: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}

/*
 * Builds the shared stage of the drawing benchmarks: it starts SDL, opens the window, paints the
 * test pictures into the scratch folder, then wires the drawing parts together. Each part takes
 * references to ones made before it, so the order of the constructor matters. Benchmarks reach it
 * through TheStage() and name its pictures with Sprite(), whose paths must match the files written
 * here.
 */
#include "bench/SdlStage.h"

#include "platform/sdl/Application.h"
#include "platform/sdl/Picture.h"

#include <SDL_image.h>
#include <cstdlib>
#include <cstring>

namespace Bench {

using namespace Engine::Sdl;

namespace {

void WritePicture(const std::filesystem::path& file, int width, int height, bool round, bool oneClearPixel = false) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = static_cast<float>(x - width / 2);
            const float dy = static_cast<float>(y - height / 2);
            // The disc's radius is half the width: at 128 x 128, pixel (64, 64) gives 0 < 4096 and
            // is opaque, the corner gives 8192 and is clear.
            const bool inside = !round || dx * dx + dy * dy < static_cast<float>(width * width) / 4.0f;
            const bool clear = !inside || (oneClearPixel && x == 0 && y == 0);
            const Uint8 pixel[4] = {static_cast<Uint8>(x % 256), static_cast<Uint8>(y % 256), 160,
                                    static_cast<Uint8>(clear ? 0 : 255)};
            // Rows are found by pitch, since SDL may pad them beyond width * 4 bytes.
            std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, pixel, 4);
        }
    }
    // A picture without see-through pixels is saved without an alpha
    // channel: the game copies it rather than blends it, as the file says.
    if (!round && !oneClearPixel) {
        // The conversion reads the old surface before reset() frees it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
    IMG_SavePNG(surface.get(), file.string().c_str());
}

} // namespace

Stage::Stage() {
    // Both variables must be set before SDL starts its video, which picks the driver then; the 1
    // overrides a value from the shell.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    assets = std::filesystem::temp_directory_path() / "pounce-sdl-bench";
    std::filesystem::create_directories(assets);
    sdl = SdlContext::Start();
    WindowSettings settings;
    settings.width = kGame.width;
    settings.height = kGame.height;
    settings.softwareRenderer = true;
    settings.vsync = false;
    window = Window::Open(kGame, settings);
    WritePicture(assets / "background.png", kGame.width, kGame.height, false);
    WritePicture(assets / "sprite.png", 128, 128, true);
    WritePicture(assets / "see-through.png", kGame.width, kGame.height, false, true);
    WritePicture(assets / "tile.png", 480, 360, false);
    fonts = std::make_unique<FontLibrary>(assets);
    // The game window's text cache, so that its bounds are the game's.
    text = std::make_unique<TextRenderer>(window->Renderer(), *fonts, TextRenderer::kCacheEntries,
                                          Application::kTextCacheBytes);
    loader = std::make_unique<PictureLoader>(assets, std::filesystem::path());
    pictures = std::make_unique<TextureCache>(window->Renderer(), *loader, false);
    painter = std::make_unique<Painter>(*window, *text);
    sprites = std::make_unique<SpriteLayer>(*pictures);
    drawer = std::make_unique<SceneDrawer>(*window, *painter);
    ui = std::make_unique<UiLayer>(*pictures);
    drawer->AddLayer(*sprites);
    drawer->AddLayer(*ui);
}

// The folder goes while the members still live; they then die in reverse order of declaration, the
// drawer before the layers and the window, SDL last.
Stage::~Stage() {
    std::filesystem::remove_all(assets);
}

Stage& TheStage() {
    static Stage stage;
    return stage;
}

// Nothing is opened here: the size is the caller's word. At 192 pixels per unit, 1080 x 1920 spans
// 5.625 x 10 units.
Engine::SpriteAsset Sprite(const char* path, int width, int height, float pixelsPerUnit) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->path = path;
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

} // namespace Bench

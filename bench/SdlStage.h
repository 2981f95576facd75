#pragma once

// sdl_bench's stage: one software-rendered offscreen window at the game's
// size with the desktop backend's drawing parts, and the pictures the
// benchmarks draw (written into a scratch folder).
#include "platform/engine/ScreenSize.h"
#include "platform/engine/Sprite.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PictureLoader.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SpriteLayer.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/UiLayer.h"
#include "platform/sdl/Window.h"

#include <filesystem>
#include <memory>

namespace Bench {

inline constexpr Engine::ScreenSize kGame{1080, 1920};

struct Stage {
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    std::filesystem::path assets;
    std::unique_ptr<Engine::Sdl::SdlContext> sdl;
    std::unique_ptr<Engine::Sdl::Window> window;
    std::unique_ptr<Engine::Sdl::FontLibrary> fonts;
    std::unique_ptr<Engine::Sdl::TextRenderer> text;
    std::unique_ptr<Engine::Sdl::PictureLoader> loader;
    std::unique_ptr<Engine::Sdl::TextureCache> pictures;
    std::unique_ptr<Engine::Sdl::Painter> painter;
    std::unique_ptr<Engine::Sdl::SpriteLayer> sprites;
    std::unique_ptr<Engine::Sdl::UiLayer> ui;
    std::unique_ptr<Engine::Sdl::SceneDrawer> drawer;
};

/// The one stage of the program, made at its first use.
Stage& TheStage();

/// A sprite of the picture at `path`; at 192 pixels per unit, one picture
/// pixel per game pixel under a camera 10 units tall.
Engine::SpriteAsset Sprite(const char* path, int width, int height, float pixelsPerUnit = 192.0f);

} // namespace Bench

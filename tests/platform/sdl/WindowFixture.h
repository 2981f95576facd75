/*
 * Gives a test an offscreen window, a world and the drawing objects that join them, so that it can
 * add objects, run a frame and look at the pixels. The constructor starts SDL, OpenWindow builds
 * the chain from window to scene drawer and hands the drawer to the world, and DrawFrame runs the
 * world and reads the window back. OpenWindow has to come before DrawFrame, since the window is
 * null until then. AddCamera and AddSprite work on the world alone, so they may come before or
 * after it.
 */
#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PictureLoader.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SpriteLayer.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/Window.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <memory>

namespace Testing {

/// An offscreen window on the software renderer with everything the
/// backend draws with, over a small world (200 x 400 game pixels, unless
/// the window is opened at another size, which the world's screen then is)
/// whose camera shows 40 game pixels per world unit on the 400 high screen.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr Engine::ScreenSize kGame{200, 400};
    static constexpr float kFrame = 1.0f / 60.0f;

    WindowFixture() {
        // Has to come before Start, because SDL picks its video driver when video is initialised.
        UseOffscreenSdl();
        sdl = Engine::Sdl::SdlContext::Start();
    }
    // The drawer is destroyed before the world, so the world must let go of it first or it would
    // hold a dangling pointer.
    ~WindowFixture() override { world.SetDrawer(nullptr); }

    void OpenWindow(Engine::ScreenSize size = kGame) {
        Engine::Sdl::WindowSettings settings;
        settings.width = size.width;
        settings.height = size.height;
        settings.softwareRenderer = true;
        settings.vsync = false;
        window = Engine::Sdl::Window::Open(kGame, settings);
        // A failed assertion returns from this function only: the test body goes on, with the
        // drawing objects below still null.
        ASSERT_TRUE(window);
        world.SetScreen(window->Game()); // as the Application does
        fonts = std::make_unique<Engine::Sdl::FontLibrary>(assets.Path());
        text = std::make_unique<Engine::Sdl::TextRenderer>(window->Renderer(), *fonts);
        loader = std::make_unique<Engine::Sdl::PictureLoader>(assets.Path(), std::filesystem::path());
        pictures = std::make_unique<Engine::Sdl::TextureCache>(window->Renderer(), *loader, false);
        painter = std::make_unique<Engine::Sdl::Painter>(*window, *text);
        sprites = std::make_unique<Engine::Sdl::SpriteLayer>(*pictures);
        drawer = std::make_unique<Engine::Sdl::SceneDrawer>(*window, *painter);
        drawer->AddLayer(*sprites);
        world.SetDrawer(drawer.get());
    }

    Engine::Camera& AddCamera() {
        Engine::GameObject& object = world.CreateObject("Main Camera");
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        auto& camera = object.AddComponent<Engine::Camera>();
        // Half the visible height in world units: 5 shows 10 units, and 400 / 10 is 40 game pixels
        // per unit.
        camera.orthographicSize = 5.0f;
        return camera;
    }

    // With the default of 40 pixels per unit a picture 40 pixels wide is one world unit, which the
    // camera from AddCamera shows as 40 game pixels again. The path also becomes the object's
    // name.
    Engine::SpriteRenderer& AddSprite(const std::string& path, Engine::Vector3 position, int sortingOrder = 0,
                                      float pixelsPerUnit = 40.0f) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->path = path;
        sprite->pixelsPerUnit = pixelsPerUnit;
        Engine::GameObject& object = world.CreateObject(path);
        object.GetTransform().SetLocalPosition(position);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.sortingOrder = sortingOrder;
        return renderer;
    }

    /// Runs one frame (which draws) and reads the picture back.
    Engine::Sdl::SurfacePtr DrawFrame() {
        world.RunFrame(kFrame);
        return window->ReadPixels();
    }

    // The order of the members matters, because they are destroyed from the last to the first: the
    // drawer goes before the layer and painter it was built from, and the SDL context goes after
    // the window and everything made with its renderer.
    Engine::LogCapture log;
    TempFolder assets;
    Engine::World world{kGame};
    std::unique_ptr<Engine::Sdl::SdlContext> sdl;
    std::unique_ptr<Engine::Sdl::Window> window;
    std::unique_ptr<Engine::Sdl::FontLibrary> fonts;
    std::unique_ptr<Engine::Sdl::TextRenderer> text;
    std::unique_ptr<Engine::Sdl::PictureLoader> loader;
    std::unique_ptr<Engine::Sdl::TextureCache> pictures;
    std::unique_ptr<Engine::Sdl::Painter> painter;
    std::unique_ptr<Engine::Sdl::SpriteLayer> sprites;
    std::unique_ptr<Engine::Sdl::SceneDrawer> drawer;
};

} // namespace Testing

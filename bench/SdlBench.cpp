// Drawing costs of the desktop backend, each quoted as a ratio against a
// baseline measured in the same run (absolute times depend on the machine):
//   sprites: background + 50 rotated 128 x 128 sprites, against the
//            background alone, full 1080 x 1920 frames on the software
//            renderer, presented, vsync off;
//   text:    a label set afresh every frame, against the same label taken
//            from the text cache;
//   opaque:  a background with one see-through pixel (so it is blended),
//            against the opaque one (copied);
//   ui:      a screen of the UI layer (a ground, six picture tiles, eight
//            labels), against the background alone; the same screen with
//            every label's text as long as a string table lets it be,
//            against its own short texts;
//   gameplay: a frame of play drawn by the backend from the scene (the
//            mouse level's background, ten turning mice, the gameplay bar:
//            shade, pause button, time bar, time and points), the game's
//            own baked pictures, against raw SDL calls drawing the same
//            textures at the same places, frame for frame in turn.
#include "bench/BenchMain.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/Picture.h"
#include "platform/sdl/PictureLoader.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SpriteLayer.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/UiLayer.h"
#include "platform/sdl/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <SDL_image.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Engine::Sdl;

constexpr Engine::ScreenSize kGame{1080, 1920};
constexpr int kSprites = 50;

void WritePicture(const std::filesystem::path& file, int width, int height, bool round, bool oneClearPixel = false) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = static_cast<float>(x - width / 2);
            const float dy = static_cast<float>(y - height / 2);
            const bool inside = !round || dx * dx + dy * dy < static_cast<float>(width * width) / 4.0f;
            const bool clear = !inside || (oneClearPixel && x == 0 && y == 0);
            const Uint8 pixel[4] = {static_cast<Uint8>(x % 256), static_cast<Uint8>(y % 256), 160,
                                    static_cast<Uint8>(clear ? 0 : 255)};
            std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, pixel, 4);
        }
    }
    // A picture without see-through pixels is saved without an alpha
    // channel: the game copies it rather than blends it, as the file says.
    if (!round && !oneClearPixel) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
    IMG_SavePNG(surface.get(), file.string().c_str());
}

/// One software-rendered offscreen window with the backend's drawing parts.
struct Stage {
    Stage() {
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
    ~Stage() { std::filesystem::remove_all(assets); }

    std::filesystem::path assets;
    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<Window> window;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<PictureLoader> loader;
    std::unique_ptr<TextureCache> pictures;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<SpriteLayer> sprites;
    std::unique_ptr<UiLayer> ui;
    std::unique_ptr<SceneDrawer> drawer;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

// 192 pixels per unit: one picture pixel per game pixel under the camera below.
Engine::SpriteAsset Sprite(const char* path, int width, int height, float pixelsPerUnit = 192.0f) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->path = path;
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

// A world like a level's: a camera 10 units tall, the background filling
// the screen, and `count` sprites turning at their own speeds.
/// `text` again and again, up to `bytes` (0: `text` as it is).
std::string Repeated(const std::string& text, std::size_t bytes) {
    std::string repeated = text;
    while (repeated.size() + text.size() + 1 <= bytes) {
        repeated += " " + text;
    }
    return repeated;
}

// A UI screen like the level choice: a ground, two columns of picture
// tiles, a label under each and a title; each text up to `textBytes`.
void AddScreen(Engine::World& world, std::size_t textBytes) {
    Engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Engine::UI::Canvas>();
    auto element = [&world, &canvas](Engine::Rect rect) -> Engine::GameObject& {
        Engine::GameObject& object = world.CreateObject("Element", &canvas.GetTransform());
        auto& transform = object.AddComponent<Engine::UI::RectTransform>();
        transform.anchorMin = transform.anchorMax = transform.pivot = {0.0f, 0.0f};
        transform.sizeDelta = {rect.width, rect.height};
        transform.SetAnchoredPosition({rect.x, rect.y});
        return object;
    };
    element({0, 0, 1080, 1920}).AddComponent<Engine::UI::Image>().color = Engine::UI::Color::FromRgb(0x243B55);
    element({40, 1750, 1000, 150}).AddComponent<Engine::UI::Text>().text = Repeated("Choose a level", textBytes);
    auto tile = std::make_shared<Engine::Sprite>();
    tile->path = "tile.png";
    for (int i = 0; i < 6; ++i) {
        const float x = 40.0f + 520.0f * static_cast<float>(i % 2);
        const float y = 1300.0f - 470.0f * static_cast<float>(i / 2);
        element({x, y, 480, 360}).AddComponent<Engine::UI::Image>().sprite = tile;
        element({x, y - 76, 480, 76}).AddComponent<Engine::UI::Text>().text =
            Repeated("Level " + std::to_string(i + 1), textBytes);
    }
    element({40, 60, 1000, 80}).AddComponent<Engine::UI::Text>().text = Repeated("Privacy policy", textBytes);
}

/// `screenTextBytes`: no UI screen when below 0.
void RunFrames(benchmark::State& state, int count, const char* backgroundPicture = "background.png",
               int screenTextBytes = -1) {
    Stage& stage = TheStage();
    Engine::World world(kGame);
    world.SetDrawer(stage.drawer.get());
    Engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Engine::Camera>().orthographicSize = 5.0f;
    auto& background = world.CreateObject("Background").AddComponent<Engine::SpriteRenderer>();
    background.sprite = Sprite(backgroundPicture, kGame.width, kGame.height);
    background.sortingOrder = -100;
    if (screenTextBytes >= 0) {
        AddScreen(world, static_cast<std::size_t>(screenTextBytes));
    }
    std::vector<Engine::Transform*> turning;
    const Engine::SpriteAsset target = Sprite("sprite.png", 128, 128);
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& object = world.CreateObject("Target");
        object.GetTransform().SetLocalPosition(
            {-2.3f + 0.6f * static_cast<float>(i % 8), -4.0f + 1.2f * static_cast<float>(i / 8), 0.0f});
        object.AddComponent<Engine::SpriteRenderer>().sprite = target;
        turning.push_back(&object.GetTransform());
    }
    float frame = 0.0f;
    for (auto _ : state) {
        frame += 1.0f;
        for (std::size_t i = 0; i < turning.size(); ++i) {
            turning[i]->SetLocalRotation(frame * static_cast<float>(i % 7 + 1));
        }
        world.RunFrame(1.0f / 60.0f);
        stage.window->Present();
    }
    world.SetDrawer(nullptr);
}

void BackgroundOnly(benchmark::State& state) {
    RunFrames(state, 0);
}
void FiftyRotatedSprites(benchmark::State& state) {
    RunFrames(state, kSprites);
}
void BackgroundBlended(benchmark::State& state) {
    RunFrames(state, 0, "see-through.png");
}
void UiScreen(benchmark::State& state) {
    RunFrames(state, 0, "background.png", 0);
}
// Texts whose pictures together pass the text cache's bounds: each frame
// once set every label again.
void UiScreenWithTextsAtTheCap(benchmark::State& state) {
    RunFrames(state, 0, "background.png", static_cast<int>(TextRenderer::kMostBytes));
}

TextStyle LabelStyle() {
    TextStyle style;
    style.size = 64;
    style.bold = true;
    return style;
}

void DrawLabel(benchmark::State& state, bool cached) {
    Stage& stage = TheStage();
    const TextStyle style = LabelStyle();
    const Engine::Rect area{40.0f, 1700.0f, 1000.0f, 120.0f};
    for (auto _ : state) {
        if (!cached) {
            stage.text->ClearCache();
        }
        stage.painter->DrawText("Points: 1234", style, area);
        SDL_RenderFlush(stage.window->Renderer()); // SDL batches draws until asked
    }
}

void TextCached(benchmark::State& state) {
    DrawLabel(state, true);
}
void TextUncached(benchmark::State& state) {
    DrawLabel(state, false);
}

std::string LongLabel(std::int64_t bytes) {
    std::string paragraph;
    while (paragraph.size() < static_cast<std::size_t>(bytes)) {
        paragraph += "Pounce shows ads only when you ask, to double your coins. ";
    }
    return paragraph;
}

TextStyle WrappedLabelStyle() {
    TextStyle style;
    style.size = 40;
    style.wrapWidth = 900;
    return style;
}

// A long label laid out afresh, wrapped: every line break chosen and every
// run measured (the text cache spares this on later frames).
void LayOutALongLabel(benchmark::State& state) {
    Stage& stage = TheStage();
    const TextStyle style = WrappedLabelStyle();
    const std::string paragraph = LongLabel(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.text->Measure(paragraph, style));
    }
}

// The same label in a box too low for it at its own size: it shrinks, each
// size tried laid out again, down to one that fits.
void FitALongLabelInABox(benchmark::State& state) {
    Stage& stage = TheStage();
    TextStyle style = WrappedLabelStyle();
    style.boxWidth = style.wrapWidth;
    style.boxHeight = 400;
    const std::string paragraph = LongLabel(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.text->Fit(paragraph, style));
    }
}

// The gameplay frame ------------------------------------------------------

constexpr int kCatchables = 10;
constexpr float kPixelsPerUnit = 192.0f; // the camera shows 10 units on 1920 pixels

/// Where catchable `i` is and how it is turned in frame `frame`: the same
/// for the scene and for the raw calls.
struct Pose {
    Engine::Vector2 world;
    float degrees;
};
Pose PoseOf(int i, int frame) {
    const float t = static_cast<float>(frame) / 60.0f + static_cast<float>(i);
    return {{2.2f * std::sin(t * 0.7f), -4.0f + 0.8f * static_cast<float>(i) + 0.3f * std::cos(t)},
            std::fmod(static_cast<float>(frame) * static_cast<float>(i % 5 + 1), 360.0f)};
}

/// A UI rectangle, bottom-left origin as the game's canvas has it.
struct Box {
    Engine::Rect game;
    SDL_Rect Sdl() const {
        return {static_cast<int>(game.x), static_cast<int>(1920.0f - game.y - game.height),
                static_cast<int>(game.width), static_cast<int>(game.height)};
    }
};
constexpr Box kBar{{0, 1720, 1080, 200}};
constexpr Box kPause{{30, 1745, 150, 150}};
constexpr Box kTrack{{210, 1792, 540, 56}};
constexpr float kTimeLeft = 0.6f;
constexpr Box kTime{{770, 1765, 140, 110}};
constexpr Box kPoints{{910, 1755, 150, 130}};

struct GameplayScene {
    explicit GameplayScene(Stage& stage)
        : loader(POUNCE_SOURCE_ASSETS, POUNCE_BAKED_PICTURES), pictures(stage.window->Renderer(), loader, false),
          sprites(pictures), ui(pictures), drawer(*stage.window, *stage.painter) {
        drawer.AddLayer(sprites);
        drawer.AddLayer(ui);
        world.SetDrawer(&drawer);
        Engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<Engine::Camera>().orthographicSize = 5.0f;
        auto& background = world.CreateObject("Background").AddComponent<Engine::SpriteRenderer>();
        background.sprite = Sprite("levels/mouse/background.svg", kGame.width, kGame.height);
        background.sortingOrder = -100;
        // One world unit high, as the level has it.
        const Engine::SpriteAsset mouse = Sprite("catchables/mouse.svg", 256, 256, 256.0f);
        for (int i = 0; i < kCatchables; ++i) {
            Engine::GameObject& object = world.CreateObject("Mouse");
            object.AddComponent<Engine::SpriteRenderer>().sprite = mouse;
            catchables.push_back(&object.GetTransform());
        }
        Engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::Canvas>();
        auto element = [this, &canvas](const Box& box) -> Engine::GameObject& {
            Engine::GameObject& object = world.CreateObject("Element", &canvas.GetTransform());
            auto& transform = object.AddComponent<Engine::UI::RectTransform>();
            transform.anchorMin = transform.anchorMax = transform.pivot = {0.0f, 0.0f};
            transform.sizeDelta = {box.game.width, box.game.height};
            transform.SetAnchoredPosition({box.game.x, box.game.y});
            return object;
        };
        element(kBar).AddComponent<Engine::UI::Image>().color = {0.0f, 0.0f, 0.0f, 0.35f};
        element(kPause).AddComponent<Engine::UI::Image>().sprite = Sprite("ui/button_pause.svg", 0, 0);
        element(kTrack).AddComponent<Engine::UI::Image>().sprite = Sprite("ui/slider_track.svg", 0, 0);
        auto& fill = element(kTrack).AddComponent<Engine::UI::Image>();
        fill.sprite = Sprite("ui/slider_fill.svg", 0, 0);
        fill.type = Engine::UI::Image::Type::Filled;
        fill.fillAmount = kTimeLeft;
        AddLabel(element(kTime), "18", 64.0f, Engine::UI::Color::White());
        AddLabel(element(kPoints), "12", 84.0f, Engine::UI::Color::FromRgb(0xF28C28));
    }
    ~GameplayScene() { world.SetDrawer(nullptr); }

    static void AddLabel(Engine::GameObject& object, const char* text, float size, Engine::UI::Color color) {
        auto& label = object.AddComponent<Engine::UI::Text>();
        label.text = text;
        label.fontSize = size;
        label.color = color;
    }

    void Pose(int frame) {
        for (int i = 0; i < kCatchables; ++i) {
            const ::Pose pose = PoseOf(i, frame);
            catchables[static_cast<std::size_t>(i)]->SetLocalPosition({pose.world.x, pose.world.y, 0.0f});
            catchables[static_cast<std::size_t>(i)]->SetLocalRotation(pose.degrees);
        }
    }

    Engine::Sdl::PictureLoader loader;
    Engine::Sdl::TextureCache pictures;
    Engine::Sdl::SpriteLayer sprites;
    Engine::Sdl::UiLayer ui;
    Engine::Sdl::SceneDrawer drawer;
    Engine::World world{kGame};
    std::vector<Engine::Transform*> catchables;
};

/// The frame with nothing between the game and SDL: the textures the scene
/// drew, drawn from plain arrays.
struct RawFrame {
    SDL_Renderer* renderer;
    const Picture* background;
    const Picture* mouse;
    const Picture* pause;
    const Picture* track;
    const Picture* fill;
    const Picture* time;
    const Picture* points;

    void Draw(int frame) const {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background->texture, nullptr, nullptr);
        const float size = kPixelsPerUnit;
        for (int i = 0; i < kCatchables; ++i) {
            const Pose pose = PoseOf(i, frame);
            const SDL_FRect to{540.0f + pose.world.x * kPixelsPerUnit - size * 0.5f,
                               960.0f - pose.world.y * kPixelsPerUnit - size * 0.5f, size, size};
            SDL_RenderCopyExF(renderer, mouse->texture, nullptr, &to, -static_cast<double>(pose.degrees), nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 89);
        const SDL_Rect bar = kBar.Sdl();
        SDL_RenderFillRect(renderer, &bar);
        Copy(pause, kPause.Sdl());
        Copy(track, kTrack.Sdl());
        SDL_Rect part{0, 0, static_cast<int>(std::lround(kTimeLeft * static_cast<float>(fill->width))), fill->height};
        SDL_Rect shown = kTrack.Sdl();
        shown.w = static_cast<int>(std::lround(kTimeLeft * static_cast<float>(shown.w)));
        SDL_RenderCopy(renderer, fill->texture, &part, &shown);
        Centre(time, kTime.Sdl());
        Centre(points, kPoints.Sdl());
    }
    void Copy(const Picture* picture, SDL_Rect to) const { SDL_RenderCopy(renderer, picture->texture, nullptr, &to); }
    void Centre(const Picture* text, SDL_Rect box) const {
        Copy(text, {box.x + (box.w - text->width) / 2, box.y + (box.h - text->height) / 2, text->width, text->height});
    }
};

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

TextStyle LabelOf(int size, Colour colour) {
    TextStyle style;
    style.size = size;
    style.colour = colour;
    return style;
}

void GameplayFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    GameplayScene scene(stage);
    scene.Pose(0);
    scene.world.RunFrame(1.0f / 60.0f); // loads every picture
    const RawFrame raw{stage.window->Renderer(),
                       scene.pictures.Get("levels/mouse/background.svg"),
                       scene.pictures.Get("catchables/mouse.svg"),
                       scene.pictures.Get("ui/button_pause.svg"),
                       scene.pictures.Get("ui/slider_track.svg"),
                       scene.pictures.Get("ui/slider_fill.svg"),
                       stage.text->Render("18", LabelOf(64, Colour::White())),
                       stage.text->Render("12", LabelOf(84, Colour{0xF2, 0x8C, 0x28, 255}))};
    if (!raw.background || !raw.mouse || !raw.pause || !raw.track || !raw.fill || !raw.time || !raw.points) {
        state.SkipWithError("a picture of the frame could not be loaded (are the pictures baked?)");
        return;
    }
    std::vector<double> ratios, drawnMilliseconds, rawMilliseconds;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const auto start = std::chrono::steady_clock::now();
        scene.Pose(frame);
        scene.world.RunFrame(1.0f / 60.0f);
        stage.window->Present();
        const auto drawn = std::chrono::steady_clock::now();
        raw.Draw(frame);
        SDL_RenderPresent(stage.window->Renderer());
        const auto rawDrawn = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(drawn - start));
        drawnMilliseconds.push_back(Seconds(drawn - start) * 1e3);
        rawMilliseconds.push_back(Seconds(rawDrawn - drawn) * 1e3);
        ratios.push_back(Seconds(drawn - start) / Seconds(rawDrawn - drawn));
    }
    // Medians: a frame the machine held up elsewhere moves neither.
    state.counters["game_ms"] = Median(drawnMilliseconds);
    state.counters["raw_ms"] = Median(rawMilliseconds);
    state.counters["x_raw"] = Median(ratios);
}

BENCHMARK(BackgroundOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(FiftyRotatedSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BackgroundBlended)->Unit(benchmark::kMillisecond);
BENCHMARK(UiScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(UiScreenWithTextsAtTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(TextCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextUncached)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayOutALongLabel)->Arg(600)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(FitALongLabelInABox)->Arg(600)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const Bench::Options options = Bench::TakeOptions(argc, argv);
    benchmark::RegisterBenchmark("GameplayFrame", GameplayFrame)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(options.quick ? 10 : 300);
    return Bench::RunBenchmarks(
        argc, argv, options,
        {
            {"50 rotated sprites + background / background alone", "FiftyRotatedSprites", "BackgroundOnly"},
            {"text set afresh / text from the cache", "TextUncached", "TextCached"},
            {"background with one see-through pixel (blended) / opaque (copied)", "BackgroundBlended",
             "BackgroundOnly"},
            {"a UI screen over the background / background alone", "UiScreen", "BackgroundOnly"},
            {"the UI screen, every text at the cap / its own texts", "UiScreenWithTextsAtTheCap", "UiScreen"},
        });
}

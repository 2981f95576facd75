// A frame of play drawn by the backend from the scene (the mouse level's
// background, ten turning mice, the gameplay bar: shade, pause button, time
// bar, time and points), the game's own baked pictures, against raw SDL
// calls drawing the same textures at the same places, frame for frame in
// turn.
#include "bench/GameplayFrameBench.h"

#include "bench/SdlStage.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "platform/sdl/Picture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace Bench {
namespace {

using namespace Engine::Sdl;

constexpr int kCatchables = 10;
constexpr float kPixelsPerUnit = 192.0f; // the camera shows 10 units on 1920 pixels

/// Where catchable `i` is and how it is turned in frame `frame`: the same
/// for the scene and for the raw calls.
struct Pose {
    Engine::Vector2 world;
    float degrees;
};
// Depends on nothing but its arguments, so the scene and the raw calls get identical poses however
// often they ask. Mouse 0 in frame 0 is at (0, -3.7), unturned; mouse 4 in frame 80 has turned 400
// degrees, wrapped to 40.
Pose PoseOf(int i, int frame) {
    const float t = static_cast<float>(frame) / 60.0f + static_cast<float>(i);
    return {{2.2f * std::sin(t * 0.7f), -4.0f + 0.8f * static_cast<float>(i) + 0.3f * std::cos(t)},
            std::fmod(static_cast<float>(frame) * static_cast<float>(i % 5 + 1), 360.0f)};
}

/// A UI rectangle, bottom-left origin as the game's canvas has it.
struct Box {
    Engine::Rect game;
    // Flips y, as SDL measures from the top: the track at 1792, 56 high, gets 1920 - 1792 - 56 =
    // 72.
    SDL_Rect Sdl() const {
        return {static_cast<int>(game.x), static_cast<int>(1920.0f - game.y - game.height),
                static_cast<int>(game.width), static_cast<int>(game.height)};
    }
};
constexpr Box kBar{{0, 1720, 1080, 200}};
constexpr Box kPause{{30, 1745, 150, 150}};
// Serves the track and the fill lying over it, on both sides of the comparison.
constexpr Box kTrack{{210, 1792, 540, 56}};
constexpr float kTimeLeft = 0.6f;
constexpr Box kTime{{770, 1765, 140, 110}};
constexpr Box kPoints{{910, 1755, 150, 130}};

// The frame as the game's own objects: the constructor builds the scene once, Pose moves the mice,
// and the world's RunFrame then draws through the drawer set here.
struct GameplayScene {
    explicit GameplayScene(Stage& stage)
        : loader(POUNCE_SOURCE_ASSETS, POUNCE_BAKED_PICTURES), pictures(stage.window->Renderer(), loader, false),
          sprites(pictures), ui(pictures), drawer(*stage.window, *stage.painter) {
        // The field first and the interface second, the order in which RawFrame draws them.
        drawer.AddLayer(sprites);
        drawer.AddLayer(ui);
        world.SetDrawer(&drawer);
        Engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        // Half the height of the view in units: 10 units over 1920 pixels make the 192 pixels per
        // unit that RawFrame reckons with.
        camera.AddComponent<Engine::Camera>().orthographicSize = 5.0f;
        auto& background = world.CreateObject("Background").AddComponent<Engine::SpriteRenderer>();
        background.sprite = Sprite("levels/mouse/background.svg", kGame.width, kGame.height);
        // Puts the background behind the mice, which keep the default order.
        background.sortingOrder = -100;
        // One world unit high, as the level has it.
        const Engine::SpriteAsset mouse = Sprite("catchables/mouse.svg", 256, 256, 256.0f);
        for (int i = 0; i < kCatchables; ++i) {
            Engine::GameObject& object = world.CreateObject("Mouse");
            object.AddComponent<Engine::SpriteRenderer>().sprite = mouse;
            // The world owns the transforms; these pointers spare Pose a search and hold only
            // while the mice exist.
            catchables.push_back(&object.GetTransform());
        }
        Engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::Canvas>();
        // With anchors and pivot all at the bottom-left corner, a box's x and y serve as the
        // anchored position unchanged, so scene and raw frame share the same constants.
        auto element = [this, &canvas](const Box& box) -> Engine::GameObject& {
            Engine::GameObject& object = world.CreateObject("Element", &canvas.GetTransform());
            auto& transform = object.AddComponent<Engine::UI::RectTransform>();
            transform.anchorMin = transform.anchorMax = transform.pivot = {0.0f, 0.0f};
            transform.sizeDelta = {box.game.width, box.game.height};
            transform.SetAnchoredPosition({box.game.x, box.game.y});
            return object;
        };
        // An alpha of 0.35 is 89 of 255, the value RawFrame fills with; change both together.
        element(kBar).AddComponent<Engine::UI::Image>().color = {0.0f, 0.0f, 0.0f, 0.35f};
        element(kPause).AddComponent<Engine::UI::Image>().sprite = Sprite("ui/button_pause.svg", 0, 0);
        element(kTrack).AddComponent<Engine::UI::Image>().sprite = Sprite("ui/slider_track.svg", 0, 0);
        auto& fill = element(kTrack).AddComponent<Engine::UI::Image>();
        fill.sprite = Sprite("ui/slider_fill.svg", 0, 0);
        fill.type = Engine::UI::Image::Type::Filled;
        // RawFrame reproduces this by cropping the texture to the same share.
        fill.fillAmount = kTimeLeft;
        // Text, size and colour of both labels have to match those GameplayFrame renders for the
        // raw frame, or the two sides draw different pictures.
        AddLabel(element(kTime), "18", 64.0f, Engine::UI::Color::White());
        AddLabel(element(kPoints), "12", 84.0f, Engine::UI::Color::FromRgb(0xF28C28));
    }
    // Takes the drawer away from the world before any member is destroyed.
    ~GameplayScene() { world.SetDrawer(nullptr); }

    static void AddLabel(Engine::GameObject& object, const char* text, float size, Engine::UI::Color color) {
        auto& label = object.AddComponent<Engine::UI::Text>();
        label.text = text;
        label.fontSize = size;
        label.color = color;
    }

    // Call it before RunFrame, so that the frame drawn shows the mice where RawFrame puts them for
    // the same number.
    void Pose(int frame) {
        for (int i = 0; i < kCatchables; ++i) {
            // Qualified because inside this struct plain Pose is the method.
            const Bench::Pose pose = PoseOf(i, frame);
            catchables[static_cast<std::size_t>(i)]->SetLocalPosition({pose.world.x, pose.world.y, 0.0f});
            catchables[static_cast<std::size_t>(i)]->SetLocalRotation(pose.degrees);
        }
    }

    // Members are built in this order and destroyed in reverse: the cache is made from the loader,
    // the layers from the cache, and the world goes before the drawer and the pictures it draws
    // with.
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
    // Borrowed pointers: nothing here is freed, so the scene and the stage have to outlive this
    // struct.
    SDL_Renderer* renderer;
    const Picture* background;
    const Picture* mouse;
    const Picture* pause;
    const Picture* track;
    const Picture* fill;
    const Picture* time;
    const Picture* points;

    void Draw(int frame) const {
        // The renderer is shared with the scene; a clip rectangle left set on it would cut off
        // part of this frame.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background->texture, nullptr, nullptr);
        const float size = kPixelsPerUnit;
        for (int i = 0; i < kCatchables; ++i) {
            const Pose pose = PoseOf(i, frame);
            // From world units to window pixels: the origin moves to (540, 960), y is flipped, and
            // half the size comes off because SDL wants the top-left corner.
            const SDL_FRect to{540.0f + pose.world.x * kPixelsPerUnit - size * 0.5f,
                               960.0f - pose.world.y * kPixelsPerUnit - size * 0.5f, size, size};
            // SDL turns clockwise for positive angles while the scene's rotation runs the other
            // way, hence the minus sign.
            SDL_RenderCopyExF(renderer, mouse->texture, nullptr, &to, -static_cast<double>(pose.degrees), nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 89);
        const SDL_Rect bar = kBar.Sdl();
        SDL_RenderFillRect(renderer, &bar);
        Copy(pause, kPause.Sdl());
        Copy(track, kTrack.Sdl());
        // The crop is in texture pixels and the target in window pixels, so the share is applied
        // to each separately: 0.6 of the 540 wide track is 324.
        SDL_Rect part{0, 0, static_cast<int>(std::lround(kTimeLeft * static_cast<float>(fill->width))), fill->height};
        SDL_Rect shown = kTrack.Sdl();
        shown.w = static_cast<int>(std::lround(kTimeLeft * static_cast<float>(shown.w)));
        SDL_RenderCopy(renderer, fill->texture, &part, &shown);
        Centre(time, kTime.Sdl());
        Centre(points, kPoints.Sdl());
    }
    void Copy(const Picture* picture, SDL_Rect to) const { SDL_RenderCopy(renderer, picture->texture, nullptr, &to); }
    // Uses the text's own size, so it is not scaled; when the spare width is odd, the integer
    // division drops the half pixel.
    void Centre(const Picture* text, SDL_Rect box) const {
        Copy(text, {box.x + (box.w - text->width) / 2, box.y + (box.h - text->height) / 2, text->width, text->height});
    }
};

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Takes a copy, so sorting leaves the caller's order alone. For an even number of values it
// returns the upper of the middle two, 3 for {1, 2, 3, 4}, and for none it returns 0.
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

} // namespace

// Draws every frame twice, once through the scene and once by raw calls, and compares the two
// times pair by pair. Both share one window and renderer, so a change of load on the machine tends
// to touch both halves of a pair.
void GameplayFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    GameplayScene scene(stage);
    // Frame 0 is drawn before the timed loop, which keeps the cost of loading out of the
    // measurements.
    scene.Pose(0);
    scene.world.RunFrame(1.0f / 60.0f); // loads every picture
    // The pictures come from the scene's own cache, so both sides copy the very same textures; the
    // two labels are rendered by the stage's text.
    const RawFrame raw{stage.window->Renderer(),
                       scene.pictures.Get("levels/mouse/background.svg"),
                       scene.pictures.Get("catchables/mouse.svg"),
                       scene.pictures.Get("ui/button_pause.svg"),
                       scene.pictures.Get("ui/slider_track.svg"),
                       scene.pictures.Get("ui/slider_fill.svg"),
                       stage.text->Render("18", LabelOf(64, Colour::White())),
                       stage.text->Render("12", LabelOf(84, Colour{0xF2, 0x8C, 0x28, 255}))};
    // Draw follows these pointers unchecked, so a single missing one has to end the benchmark
    // here.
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
        // One reading closes the scene's half and opens the raw one, so no time falls between
        // them.
        const auto drawn = std::chrono::steady_clock::now();
        raw.Draw(frame);
        SDL_RenderPresent(stage.window->Renderer());
        const auto rawDrawn = std::chrono::steady_clock::now();
        // Only the scene's half is given as the iteration's time; the raw half shows up in the
        // counters alone.
        state.SetIterationTime(Seconds(drawn - start));
        drawnMilliseconds.push_back(Seconds(drawn - start) * 1e3);
        rawMilliseconds.push_back(Seconds(rawDrawn - drawn) * 1e3);
        // Taken within the pair: 6 ms against 4 ms gives 1.5, and still 1.5 if a slower spell
        // doubles both.
        ratios.push_back(Seconds(drawn - start) / Seconds(rawDrawn - drawn));
    }
    // Medians: a frame the machine held up elsewhere moves neither.
    state.counters["game_ms"] = Median(drawnMilliseconds);
    state.counters["raw_ms"] = Median(rawMilliseconds);
    // The median of the pairs' ratios, which need not equal game_ms divided by raw_ms.
    state.counters["x_raw"] = Median(ratios);
}

} // namespace Bench

// Drawing costs of the desktop backend's layers, full 1080 x 1920 frames on
// the software renderer, presented, vsync off, each against a baseline:
//   sprites: background + 50 rotated 128 x 128 sprites, against the
//            background alone;
//   opaque:  a background with one see-through pixel (so it is blended),
//            against the opaque one (copied);
//   ui:      a screen of the UI layer (a ground, six picture tiles, eight
//            labels), against the background alone; the same screen with
//            every label's text as long as a string table lets it be,
//            against its own short texts.
#include "bench/SdlStage.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace Bench;
using Engine::Sdl::TextRenderer;

constexpr int kSprites = 50;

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

// A world like a level's: a camera 10 units tall, the background filling
// the screen, and `count` sprites turning at their own speeds;
// `screenTextBytes`: no UI screen when below 0.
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

BENCHMARK(BackgroundOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(FiftyRotatedSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BackgroundBlended)->Unit(benchmark::kMillisecond);
BENCHMARK(UiScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(UiScreenWithTextsAtTheCap)->Unit(benchmark::kMillisecond);

} // namespace

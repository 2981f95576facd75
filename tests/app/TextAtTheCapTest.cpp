#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryStringTableSource.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/services/FileStringTableSource.h"
#include "platform/services/ScreenServices.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/ProvidedPreferences.h"

#include <memory>
#include <string>

namespace {

using namespace Game;

constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;
constexpr float kFrame = 1.0f / 60.0f;

/// The English table with every text as long as a string table lets it be:
/// its own words again and again, up to the cap.
std::unique_ptr<Engine::Headless::MemoryStringTableSource> TextsAtTheCap() {
    auto strings = std::make_unique<Engine::Headless::MemoryStringTableSource>();
    Services::StringEntries& english = strings->tables["en"];
    english = Services::FileStringTableSource::ReadFile(std::string(kAssets) + "/strings/en.json").entries;
    for (auto& [key, text] : english) {
        const std::string words = text.empty() ? key : text;
        while (text.size() + words.size() + 1 <= Services::FileStringTableSource::kMostTextBytes) {
            text += " " + words;
        }
    }
    return strings;
}

// The authored game drawn by the desktop's backend, offscreen, with every
// text at the cap. Such texts once took pictures beyond what the text cache
// keeps: each frame set every label again, and the start-up took 30 times as
// long. A still screen now sets nothing again, and every label keeps to its
// box whatever its length.
TEST(TextAtTheCapTest, AStillScreenOfTextsAtTheCapSetsNoTextAgainFromFrameToFrame) {
    Testing::UseOffscreenSdl();
    Testing::ProvidedPreferences preferences;
    const Engine::Headless::HeadlessServices device(TextsAtTheCap());
    const GameScene scene(LevelCatalogue::Load(kAssets), GameSettings::Load(kAssets));
    Engine::World world({1080, 1920});
    Engine::Sdl::ApplicationSettings settings;
    settings.assetsFolder = kAssets;
    settings.picturesFolder = POUNCE_BAKED_PICTURES;
    settings.window.width = 1080;
    settings.window.height = 1920;
    settings.window.softwareRenderer = true;
    settings.window.vsync = false;
    settings.sound = false;
    const auto app = Engine::Sdl::Application::Open(world, settings);
    ASSERT_TRUE(app);
    world.SetSceneBindings(Services::BindScreenServices);
    world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
    world.LoadScene(0);

    for (int frame = 0; frame < 150; ++frame) { // past the splash: the level choice
        app->RunFrame(kFrame);
    }
    const Engine::Sdl::TextCache::Stats before = app->Text().CacheStatistics();
    for (int frame = 0; frame < 30; ++frame) {
        app->RunFrame(kFrame);
    }
    const Engine::Sdl::TextCache::Stats after = app->Text().CacheStatistics();
    EXPECT_GT(before.misses, 10u) << "the level choice's labels were set";
    EXPECT_EQ(after.misses, before.misses) << "set again on a still screen";
    EXPECT_LE(after.bytes, Engine::Sdl::Application::kTextCacheBytes) << "every label kept to its box";
    world.DestroyEverything();
}

} // namespace

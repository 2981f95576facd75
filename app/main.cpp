#include "app/AssetsFolder.h"
#include "app/DesktopServices.h"
#include "app/GameScene.h"
#include "app/HeadlessStartup.h"
#include "app/LevelCatalogue.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

int main(int, char** argv) {
    const Game::DesktopServices services;
    const auto assets = Game::FindAssetsFolder(argv[0]);
    Game::GameScene scene(Game::LevelCatalogue::Load(assets));

    Engine::World world({1080, 1920});
    world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
    world.LoadScene(0);

    Engine::Log::Info("Pounce has no window yet: running a short scripted start-up without one.");
    return Game::RunHeadlessStartup(world);
}

/*
 * Turns a level asset and the player's start choices into one constant settings object, passes it
 * to the level manager and then asks for the gameplay screen. LoadLevel remembers the asset and
 * the settings, and LoadLastLevel replays from them.
 */
#include "gameplay/Level/GameLevelLoadManager.h"

#include "platform/engine/Container.h"
#include "platform/engine/Log.h"

namespace Game::Mechanics::GamePlay::Level {
namespace {
constexpr int kPointsPerCatch = 1;
} // namespace

void GameLevelLoadManager::Inject(const Engine::Container& container) {
    menuManager = container.Resolve<ILevelScreens>();
}

void GameLevelLoadManager::LoadLevel(const Data::GameLevelDataAsset& levelData,
                                     const Data::StartLevelSettings& startLevelSettings) {
    if (!levelData) {
        Engine::Log::Error("LoadLevel: no level given");
        return;
    }
    // Kept in step with the settings below: LoadLastLevel tests only those and then reads the name
    // through this asset.
    lastLevelData = levelData;
    lastLevelSettings = std::make_shared<const Data::GameLevelSettings>(
        levelData->CatchableGuid(), levelData->BackgroundImage(), startLevelSettings.objectsOnScreen,
        startLevelSettings.speed, kPointsPerCatch, startLevelSettings.duration, startLevelSettings.livelyPrey);
    levelManager->Init(*lastLevelSettings, levelData->LevelName());
    menuManager->OpenGameScreen();
}

void GameLevelLoadManager::LoadLastLevel() {
    if (!lastLevelSettings) {
        Engine::Log::Error("LoadLastLevel: no level has been played yet");
        return;
    }
    levelManager->Init(*lastLevelSettings, lastLevelData->LevelName());
    menuManager->OpenGameScreen();
}

} // namespace Game::Mechanics::GamePlay::Level

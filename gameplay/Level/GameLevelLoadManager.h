#pragma once

#include "gameplay/Data/GameLevelData.h"
#include "gameplay/Data/GameLevelSettings.h"
#include "gameplay/Data/StartLevelSettings.h"
#include "gameplay/Level/ILevelScreens.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

namespace Game::Mechanics::GamePlay::Level {

/// The level loader: keeps the catalogue, turns an entry plus the player's
/// choices into one play's settings, starts the play and opens the gameplay
/// screen.
class GameLevelLoadManager final : public Engine::Component {
public:
    // Authored.
    std::vector<Data::GameLevelDataAsset> gameLevelDatas;
    Engine::Ref<LevelManager> levelManager;

    const std::vector<Data::GameLevelDataAsset>& GameLevelDatas() const { return gameLevelDatas; }

    /// Starts a play of `levelData` (every catch worth one point), then opens
    /// the gameplay screen, which can thus read the running play at once.
    void LoadLevel(const Data::GameLevelDataAsset& levelData, const Data::StartLevelSettings& startLevelSettings);
    /// Plays again with the very settings of the last play; does nothing
    /// (and says so in the log) before any play.
    void LoadLastLevel();

    /// The level of the last play started; empty before any.
    const Data::GameLevelDataAsset& LastLevelData() const { return lastLevelData; }

protected:
    void Inject(const Engine::Container& container) override;

private:
    Engine::Ref<ILevelScreens> menuManager;
    std::shared_ptr<const Data::GameLevelSettings> lastLevelSettings;
    Data::GameLevelDataAsset lastLevelData;
};

} // namespace Game::Mechanics::GamePlay::Level

#pragma once

#include "gameplay/Data/GameLevelData.h"
#include "gameplay/Guid/GuidAsset.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Game {

/// The level catalogue and the identities it names, read from
/// assets/levels.json. Every kind of catchable has one identity, shared by
/// all levels that use it and by its pool.
struct LevelCatalogue {
    std::vector<Mechanics::Data::GameLevelDataAsset> levels;
    std::map<std::string, Mechanics::Guid::GuidAssetRef> catchableKinds;

    /// Reads the catalogue; a missing or broken file gives an empty one and
    /// an error line.
    static LevelCatalogue Load(const std::filesystem::path& assetsFolder);
};

} // namespace Game

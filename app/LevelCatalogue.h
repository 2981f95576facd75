#pragma once

#include "app/CatchableCatalogue.h"
#include "gameplay/Data/GameLevelData.h"
#include "gameplay/Guid/GuidAsset.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Game {

/// The level catalogue and the identities it names, read from
/// assets/levels.json, with the kinds of catchable they run
/// (assets/catchables.json). Every kind of catchable has one identity,
/// shared by all levels that use it and by its pool.
struct LevelCatalogue {
    std::vector<Mechanics::Data::GameLevelDataAsset> levels;
    std::map<std::string, Mechanics::Guid::GuidAssetRef> catchableKinds;
    CatchableCatalogue catchables;

    /// Reads both files; a missing or broken one gives an empty part and an
    /// error line, and so does a level whose kind of catchable is not
    /// described.
    static LevelCatalogue Load(const std::filesystem::path& assetsFolder);
};

} // namespace Game

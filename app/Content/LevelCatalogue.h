#pragma once

#include "app/Content/CatchableCatalogue.h"
#include "gameplay/Data/GameLevelData.h"
#include "gameplay/Guid/GuidAsset.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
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
    /// described. A level that cannot be read, or whose numbers are beyond
    /// their limits, is left out with an error line naming the key and the
    /// limit.
    static LevelCatalogue Load(const std::filesystem::path& assetsFolder);
    /// The levels of the text of `file` (which only names it on the log),
    /// with the identities of the kinds they name; no catchables.
    static LevelCatalogue ParseLevels(std::string_view text, const std::filesystem::path& file);
};

} // namespace Game

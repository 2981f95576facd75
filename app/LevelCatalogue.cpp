/*
 * Builds the level list from levels.json, then loads the catchables for the kinds those levels
 * name. The order matters: reading the levels fills the map of kinds, which the second step takes
 * as input. A bad entry throws and abandons the whole list read so far, not just its own level.
 */
#include "app/LevelCatalogue.h"

#include "app/AssetFile.h"
#include "platform/engine/Log.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game {
namespace {

// The path doubles as the sprite's name. A missing field throws.
std::shared_ptr<Engine::Sprite> SpriteAt(const nlohmann::json& entry, const char* field) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->path = entry.at(field).get<std::string>();
    sprite->name = sprite->path;
    return sprite;
}

/// The background with its size: the play field draws it `backgroundWorldHeight`
/// world units high (and the background scales it on to cover the view).
Engine::SpriteAsset BackgroundAt(const nlohmann::json& entry) {
    auto sprite = SpriteAt(entry, "background");
    const nlohmann::json& pixels = entry.at("backgroundPixels");
    const float worldHeight = entry.at("backgroundWorldHeight").get<float>();
    // The height must be above 0 because it is the divisor below.
    if (!pixels.is_array() || pixels.size() != 2 || !(worldHeight > 0.0f)) {
        throw std::invalid_argument("backgroundPixels is [width, height] and backgroundWorldHeight above 0");
    }
    sprite->pixelWidth = pixels.at(0).get<int>();
    sprite->pixelHeight = pixels.at(1).get<int>();
    if (sprite->pixelWidth <= 0 || sprite->pixelHeight <= 0) {
        throw std::invalid_argument("backgroundPixels must be above 0");
    }
    // A picture 1920 pixels high with a world height of 10 gets 192 pixels per unit; at 1080
    // pixels wide it then spans 5.625 units.
    sprite->pixelsPerUnit = static_cast<float>(sprite->pixelHeight) / worldHeight;
    return sprite;
}

} // namespace

LevelCatalogue LevelCatalogue::Load(const std::filesystem::path& assetsFolder) {
    LevelCatalogue catalogue = ReadAssetFile<LevelCatalogue>(
        assetsFolder / "levels.json", "Level catalogue", [](const nlohmann::json& document) {
            LevelCatalogue read;
            for (const nlohmann::json& entry : document.at("levels")) {
                const auto& kindGuid = IdentityOf(read.catchableKinds, entry.at("catchable").get<std::string>());
                const std::string levelName = entry.at("levelName").get<std::string>();
                // The level's own identity is made from its name, apart from the identity of its
                // catchable kind.
                read.levels.push_back(std::make_shared<const Mechanics::Data::GameLevelData>(
                    SpriteAt(entry, "banner"), BackgroundAt(entry), levelName, kindGuid,
                    std::make_shared<const Mechanics::Guid::GuidAsset>(levelName)));
            }
            return read;
        });
    catalogue.catchables = CatchableCatalogue::Load(assetsFolder, catalogue.catchableKinds);
    // Only reports the gap: the level stays in the list. With no kinds read there is nothing to
    // check.
    for (const auto& [kind, guid] : catalogue.catchableKinds) {
        if (!catalogue.catchables.Find(kind)) {
            Engine::Log::Error("Level catalogue: no catchable of kind '" + kind +
                               "' is described, so its levels stay empty");
        }
    }
    return catalogue;
}

} // namespace Game

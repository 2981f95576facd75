#include "app/LevelCatalogue.h"

#include "platform/engine/Log.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

namespace Game {
namespace {

Engine::SpriteAsset SpriteAt(const nlohmann::json& entry, const char* field) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->path = entry.at(field).get<std::string>();
    sprite->name = sprite->path;
    return sprite;
}

} // namespace

LevelCatalogue LevelCatalogue::Load(const std::filesystem::path& assetsFolder) {
    LevelCatalogue catalogue;
    const std::filesystem::path file = assetsFolder / "levels.json";
    std::ifstream stream(file);
    try {
        const nlohmann::json document = nlohmann::json::parse(stream);
        for (const nlohmann::json& entry : document.at("levels")) {
            const std::string kind = entry.at("catchable").get<std::string>();
            auto& kindGuid = catalogue.catchableKinds[kind];
            if (!kindGuid) {
                kindGuid = std::make_shared<const Mechanics::Guid::GuidAsset>(kind);
            }
            const std::string levelName = entry.at("levelName").get<std::string>();
            catalogue.levels.push_back(std::make_shared<const Mechanics::Data::GameLevelData>(
                SpriteAt(entry, "banner"), SpriteAt(entry, "background"), levelName, kindGuid,
                std::make_shared<const Mechanics::Guid::GuidAsset>(levelName)));
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("Level catalogue " + file.string() + " could not be read: " + error.what());
        catalogue = {};
    }
    catalogue.catchables = CatchableCatalogue::Load(assetsFolder, catalogue.catchableKinds);
    for (const auto& [kind, guid] : catalogue.catchableKinds) {
        if (!catalogue.catchables.Find(kind)) {
            Engine::Log::Error("Level catalogue: no catchable of kind '" + kind +
                               "' is described, so its levels stay empty");
        }
    }
    return catalogue;
}

} // namespace Game

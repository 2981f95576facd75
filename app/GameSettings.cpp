#include "app/GameSettings.h"

#include "platform/engine/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Game {
namespace {

std::optional<GameSettings::PlatformLink> LinkAt(const nlohmann::json& parent, const char* key) {
    const auto it = parent.find(key);
    if (it == parent.end()) {
        return std::nullopt;
    }
    return GameSettings::PlatformLink{it->at("android").get<std::string>(), it->at("ios").get<std::string>()};
}

} // namespace

GameSettings GameSettings::Load(const std::filesystem::path& assetsFolder) {
    GameSettings settings;
    const std::filesystem::path file = assetsFolder / "settings.json";
    std::ifstream stream(file);
    try {
        const nlohmann::json document = nlohmann::json::parse(stream);
        settings.storeLinks = LinkAt(document, "storeLinks");
        if (const auto links = document.find("links"); links != document.end()) {
            settings.privacyPolicy = LinkAt(*links, "privacyPolicy");
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("Settings " + file.string() + " could not be read: " + error.what());
        settings = {};
    }
    return settings;
}

} // namespace Game

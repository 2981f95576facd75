#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Game {

/// The settings that differ per build, read from assets/settings.json.
/// A setting the file leaves out keeps the code default of whatever uses it.
struct GameSettings {
    /// An address per platform: one for iPhone, one for Android and the rest.
    struct PlatformLink {
        std::string android;
        std::string ios;
    };

    /// The game's store pages, shared from the level-choice screen ("storeLinks").
    std::optional<PlatformLink> storeLinks;
    /// The privacy policy ("links" / "privacyPolicy").
    std::optional<PlatformLink> privacyPolicy;

    /// A missing or broken file gives no settings and an error line.
    static GameSettings Load(const std::filesystem::path& assetsFolder);
};

} // namespace Game

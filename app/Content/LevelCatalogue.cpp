/*
 * Builds the level list from levels.json and joins it to the catchables. ParseLevels makes a
 * GameLevelData per readable entry and records the identity of the kind it names in
 * catchableKinds. Load then passes that same map to CatchableCatalogue::Load, so levels and
 * catchables share identities, and last reports the kinds that levels name but no catchable
 * describes.
 */
#include "app/Content/LevelCatalogue.h"

#include "app/Content/AssetFile.h"
#include "app/Content/CheckedNumber.h"
#include "platform/engine/Log.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game {
namespace {

using Json = nlohmann::json;

constexpr const char* kWhat = "Level catalogue";
constexpr int kLargestPicture = 16384; // pixels each way

// Sets the path and name but no pixel size, so a banner keeps Sprite's default size; BackgroundAt
// fills in the rest for a background.
std::shared_ptr<Engine::Sprite> SpriteAt(const Json& entry, const char* field) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->path = entry.at(field).get<std::string>();
    sprite->name = sprite->path;
    return sprite;
}

/// The background with its size: the play field draws it `backgroundWorldHeight`
/// world units high (and the background scales it on to cover the view).
Engine::SpriteAsset BackgroundAt(const Json& entry) {
    auto sprite = SpriteAt(entry, "background");
    const Json& pixels = entry.at("backgroundPixels");
    if (!pixels.is_array() || pixels.size() != 2) {
        throw std::invalid_argument("backgroundPixels is [width, height]");
    }
    sprite->pixelWidth = CheckedInteger(pixels[0], "backgroundPixels[0]", 1, kLargestPicture);
    sprite->pixelHeight = CheckedInteger(pixels[1], "backgroundPixels[1]", 1, kLargestPicture);
    const float worldHeight = CheckedFloat(entry.at("backgroundWorldHeight"), "backgroundWorldHeight", 0.001f, 1000.0f);
    // For example, 1024 pixels over a height of 8 units give 128 pixels per unit. The lower limit
    // of 0.001 above keeps the divisor from being zero.
    sprite->pixelsPerUnit = static_cast<float>(sprite->pixelHeight) / worldHeight;
    return sprite;
}

// Goes through the map of kinds and not the levels, so a kind used by five levels is reported
// once. A kind whose own entry was left out as unreadable is reported too.
void ReportKindsNotDescribed(const LevelCatalogue& catalogue) {
    for (const auto& [kind, guid] : catalogue.catchableKinds) {
        if (!catalogue.catchables.Find(kind)) {
            Engine::Log::Error("Level catalogue: no catchable of kind '" + kind +
                               "' is described, so its levels stay empty");
        }
    }
}

} // namespace

LevelCatalogue LevelCatalogue::Load(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path levels = assetsFolder / "levels.json";
    const Services::Result<std::string> levelsText = ReadAssetText(levels);
    // A missing file parses as nothing at all, with no second line.
    LevelCatalogue catalogue = levelsText ? ParseLevels(*levelsText, levels)
                                          : ValueOrReported<LevelCatalogue>(levelsText.error(), levels, kWhat);
    // Must come after the levels are parsed, as it needs their identities, and before the report,
    // which looks kinds up in `catchables`.
    catalogue.catchables = CatchableCatalogue::Load(assetsFolder, catalogue.catchableKinds);
    ReportKindsNotDescribed(catalogue);
    return catalogue;
}

LevelCatalogue LevelCatalogue::ParseLevels(std::string_view text, const std::filesystem::path& file) {
    LevelCatalogue read;
    const auto withAList = [](Json parsed) {
        if (!parsed.at("levels").is_array()) {
            throw std::invalid_argument("\"levels\" is a list");
        }
        return parsed;
    };
    const Json document = ValueOrReported(ParseAssetText<Json>(text, withAList), file, kWhat);
    // Null means the failure is already logged, since at("levels") throws on a document that is
    // itself null.
    if (document.is_null()) {
        return read;
    }
    ForEachAssetEntry(document["levels"], file, kWhat, [&](const Json& entry) {
        const std::string kind = entry.at("catchable").get<std::string>();
        const std::string levelName = entry.at("levelName").get<std::string>();
        auto banner = SpriteAt(entry, "banner");
        auto background = BackgroundAt(entry);
        // The sprites are read before this, so an entry with a broken background adds no kind to
        // the map. Levels of one kind share its identity, while the level's own GuidAsset is new
        // for each entry, even when two names are equal.
        read.levels.push_back(std::make_shared<const Mechanics::Data::GameLevelData>(
            std::move(banner), std::move(background), levelName, IdentityOf(read.catchableKinds, kind),
            std::make_shared<const Mechanics::Guid::GuidAsset>(levelName)));
    });
    return read;
}

} // namespace Game

/*
 * Reads an authored file's text and builds an AudioClip from a JSON sound entry; ReadAssetText
 * hands failures back as a Services::Error, while ReadSound lets the JSON library's and
 * CheckedFloat's exceptions through.
 */
#include "app/Content/AssetFile.h"

#include "app/Content/CheckedNumber.h"
#include "platform/services/AtomicFile.h"

namespace Game {

Services::Result<std::string> ReadAssetText(const std::filesystem::path& file) {
    Services::Result<std::string> read = Services::ReadWholeFile(file);
    // A missing file gets fixed wording; other errors pass through as ReadWholeFile gave them.
    if (!read && read.error().missing) {
        return Services::Error{"it is missing", true};
    }
    return read;
}

Engine::AudioClipAsset ReadSound(const nlohmann::json& entry, const std::string& kind) {
    constexpr float kLongestSound = 3600.0f;
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->path = entry.at("path").get<std::string>();
    clip->name = clip->path;
    clip->length = CheckedFloat(entry.at("length"), "a sound's length", 0.0f, kLongestSound);
    clip->kind = kind;
    return clip;
}

} // namespace Game

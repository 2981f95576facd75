#include "app/Content/AssetFile.h"

#include "app/Content/CheckedNumber.h"
#include "platform/services/AtomicFile.h"

namespace Game {

std::optional<std::string> ReadAssetText(const std::filesystem::path& file, const char* what) {
    Services::Result<std::string> read = Services::ReadWholeFile(file);
    if (!read) {
        Engine::Log::Error(std::string(what) + " " + Services::HomeRelativePath(file) +
                           " could not be read: " + (read.error().missing ? "it is missing" : read.error().message));
        return std::nullopt;
    }
    return std::move(*read);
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

#pragma once

#include "gameplay/Guid/GuidAsset.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Log.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Game {

/// Reads one authored JSON file of the assets folder through `read`, which
/// turns the document into a Result and throws on anything it cannot use.
/// A missing, broken or unusable file gives a default Result and exactly
/// one error line naming `what` and the file: the game starts all the same.
template <class Result, class Read>
Result ReadAssetFile(const std::filesystem::path& file, const char* what, Read&& read) {
    try {
        std::ifstream stream(file);
        return read(nlohmann::json::parse(stream));
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(what) + " " + file.string() + " could not be read: " + error.what());
        return Result{};
    }
}

/// The one identity of a kind of catchable, made on first mention, so that
/// levels and pools naming the kind share it.
inline const Mechanics::Guid::GuidAssetRef& IdentityOf(std::map<std::string, Mechanics::Guid::GuidAssetRef>& identities,
                                                       const std::string& kind) {
    auto& identity = identities[kind];
    if (!identity) {
        identity = std::make_shared<const Mechanics::Guid::GuidAsset>(kind);
    }
    return identity;
}

/// A sound of the kind `kind` as the authored files name one: its "path"
/// (under the assets folder) and its "length" in seconds. Throws when the
/// entry is not one.
inline Engine::AudioClipAsset ReadSound(const nlohmann::json& entry, const std::string& kind) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->path = entry.at("path").get<std::string>();
    clip->name = clip->path;
    clip->length = entry.at("length").get<float>();
    clip->kind = kind;
    if (!(clip->length >= 0.0f)) {
        throw std::invalid_argument("a sound's length cannot be negative");
    }
    return clip;
}

} // namespace Game

#pragma once

#include "gameplay/Guid/GuidAsset.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Log.h"
#include "platform/services/HomeRelativePath.h"
#include "platform/services/Result.h"

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Game {

/// The text of one authored file of the assets folder (a regular file of
/// at most Services::kLargestFileRead bytes), or why not ("it is missing",
/// or the system's reason).
Services::Result<std::string> ReadAssetText(const std::filesystem::path& file);

/// What `read` makes of the JSON document `text`, or why the document is
/// broken or unusable: `read` throws on anything it cannot use (as the JSON
/// library's own accessors do), and no exception leaves here.
template <class T, class Read>
Services::Result<T> ParseAssetText(std::string_view text, Read&& read) {
    try {
        return read(nlohmann::json::parse(text));
    } catch (const std::exception& error) {
        return Services::Error{error.what()};
    }
}

/// What an authored file gave, or a default T and exactly one error line
/// naming `what`, the file and why: the game starts all the same.
template <class T>
T ValueOrReported(Services::Result<T> read, const std::filesystem::path& file, const char* what) {
    if (!read) {
        Engine::Log::Error(std::string(what) + " " + Services::HomeRelativePath(file) +
                           " could not be read: " + read.error().message);
        return T{};
    }
    return std::move(*read);
}

/// Calls `readEntry` with each entry of `list` and its index; an entry it
/// throws on is left out with one error line, and the others stay.
template <class ReadEntry>
void ForEachAssetEntry(const nlohmann::json& list, const std::filesystem::path& file, const char* what,
                       ReadEntry&& readEntry) {
    int index = 0;
    for (const nlohmann::json& entry : list) {
        try {
            readEntry(entry);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string(what) + " " + Services::HomeRelativePath(file) + ": entry " +
                               std::to_string(index) + " left out: " + error.what());
        }
        ++index;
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
/// (under the assets folder) and its "length" in seconds (at most an hour).
/// Throws when the entry is not one.
Engine::AudioClipAsset ReadSound(const nlohmann::json& entry, const std::string& kind);

} // namespace Game

#pragma once

#include "gameplay/AuthoredMovement.h"
#include "gameplay/Guid/GuidAsset.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Vector2.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// One kind of catchable as assets/catchables.json describes it: its
/// picture, collider, movement, sounds and pool size. Lengths are world
/// units at the catchable's size, centred on it.
struct CatchableKind {
    struct Collider {
        enum class Type { Circle, Box, Polygon };
        Type type = Type::Circle;
        float radius = 0.5f;
        Engine::Vector2 size{1.0f, 1.0f};
        std::vector<Engine::Vector2> points;
    };
    /// The movement's authored values; the code's defaults where the file is silent.
    using Movement = Mechanics::GamePlay::AuthoredMovement;

    /// The kinds of sound (see SoundCatalogue) of the squeaks and the catch.
    static constexpr const char* kSqueakSounds = "squeak";
    static constexpr const char* kCatchSounds = "catch";

    std::string kind;
    /// The kind's identity, shared with the levels that use it and its pool.
    Mechanics::Guid::GuidAssetRef guid;
    Engine::SpriteAsset sprite;
    Collider collider;
    Movement movement;
    /// Heard now and then while one runs on the field.
    std::vector<Engine::AudioClipAsset> sounds;
    /// Heard when one is caught; none: a quiet catch.
    Engine::AudioClipAsset catchSound;
    Engine::Vector2 soundDelayRange{0.0f, 0.0f};
    int poolCapacity = 0;
};

/// The kinds of catchable, read from assets/catchables.json.
struct CatchableCatalogue {
    std::vector<CatchableKind> kinds;

    const CatchableKind* Find(const std::string& kind) const;

    /// Reads the catalogue. `identities` holds the identities already given
    /// by name (the level catalogue's); a kind not yet named gets a new one.
    /// A missing or broken file gives an empty catalogue and an error line;
    /// an entry that cannot be read, or whose numbers are beyond their
    /// limits, is left out with an error line naming the key and the limit.
    static CatchableCatalogue Load(const std::filesystem::path& assetsFolder,
                                   std::map<std::string, Mechanics::Guid::GuidAssetRef>& identities);
    /// The same from the text of `file` (which only names it on the log).
    static CatchableCatalogue Parse(std::string_view text, const std::filesystem::path& file,
                                    std::map<std::string, Mechanics::Guid::GuidAssetRef>& identities);
};

} // namespace Game

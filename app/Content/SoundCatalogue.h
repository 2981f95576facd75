#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine {
class World;
}

namespace Game {

/// How the game's sounds mix, and the interface's own sounds, read from
/// assets/sounds.json: per kind of sound (the catchables' "squeak" and
/// "catch", the interface's "button", "coin" and "jingle") its volume and
/// how many may sound at once, and the button click, the coin clink and
/// the finish jingle.
struct SoundCatalogue {
    std::map<std::string, Engine::SoundMix> mix;
    Engine::AudioClipAsset button;
    Engine::AudioClipAsset coin;
    Engine::AudioClipAsset jingle;

    /// Gives the world's mixer the mix of every kind.
    void MixInto(Engine::World& world) const;

    /// A missing or broken file gives no sounds (everything at full volume)
    /// and an error line.
    static SoundCatalogue Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text (`file` names it in the error line).
    static SoundCatalogue Parse(std::string_view text, const std::filesystem::path& file);
};

} // namespace Game

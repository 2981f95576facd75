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

/// How the game's sounds mix, and the sounds it plays besides the
/// catchables' squeaks and catches, read from assets/sounds.json: per kind
/// of sound (the catchables' "squeak", "catch", "call" and "rustle", the
/// interface's "button", "coin" and "jingle") its volume and how many may
/// sound at once; the button click, the coin clink and the finish jingle;
/// and per kind of catchable its call and its rustle.
struct SoundCatalogue {
    static constexpr const char* kCallSounds = "call";
    static constexpr const char* kRustleSounds = "rustle";

    std::map<std::string, Engine::SoundMix> mix;
    Engine::AudioClipAsset button;
    Engine::AudioClipAsset coin;
    Engine::AudioClipAsset jingle;
    /// By kind of catchable: heard when the cat has not touched the screen
    /// for a long while during a play.
    std::map<std::string, Engine::AudioClipAsset> calls;
    /// By kind of catchable: the soft scratching of one that hides at an
    /// edge or keeps still.
    std::map<std::string, Engine::AudioClipAsset> rustles;

    /// Gives the world's mixer the mix of every kind.
    void MixInto(Engine::World& world) const;

    /// A missing or broken file gives no sounds (everything at full volume)
    /// and an error line; a file without calls or rustles gives none of them.
    static SoundCatalogue Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text (`file` names it in the error line).
    static SoundCatalogue Parse(std::string_view text, const std::filesystem::path& file);
};

} // namespace Game

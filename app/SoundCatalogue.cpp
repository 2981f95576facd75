/*
 * Reads the sounds document into a catalogue and later copies its mix for each kind into a World's
 * audio. A missing entry or an out-of-range mix ends the reading with an exception, so a catalogue
 * that Load returns holds checked mixes.
 */
#include "app/SoundCatalogue.h"

#include "app/AssetFile.h"
#include "platform/engine/World.h"

#include <stdexcept>

namespace Game {

void SoundCatalogue::MixInto(Engine::World& world) const {
    for (const auto& [kind, mixOfKind] : mix) {
        world.Audio().SetMix(kind, mixOfKind);
    }
}

SoundCatalogue SoundCatalogue::Load(const std::filesystem::path& assetsFolder) {
    return ReadAssetFile<SoundCatalogue>(
        assetsFolder / "sounds.json", "Sound catalogue", [](const nlohmann::json& document) {
            SoundCatalogue read;
            for (const auto& [kind, entry] : document.at("mix").items()) {
                Engine::SoundMix mixOfKind;
                mixOfKind.volume = entry.at("volume").get<float>();
                mixOfKind.voices = entry.at("voices").get<int>();
                // Written as a negated range so that a NaN volume is refused too; 0 and 1
                // themselves pass. A fractional voice count has already been cut towards zero: 2.7
                // became 2.
                if (!(mixOfKind.volume >= 0.0f && mixOfKind.volume <= 1.0f) || mixOfKind.voices < 0) {
                    throw std::invalid_argument("the mix of '" + kind +
                                                "' needs a volume from 0 to 1 and voices of 0 or more");
                }
                read.mix[kind] = mixOfKind;
            }
            read.button = ReadSound(document.at("button"), "button");
            read.coin = ReadSound(document.at("coin"), "coin");
            read.jingle = ReadSound(document.at("jingle"), "jingle");
            return read;
        });
}

} // namespace Game

/*
 * Turns the text of sounds.json into a SoundCatalogue and hands its mix to a world's mixer. Load
 * reads the text and passes it to Parse, which runs CatalogueOf over the document; a failure on
 * either path goes through ValueOrReported under the name in kWhat. CatalogueOf fills a local
 * value, so a throw halfway lets no half-read catalogue out.
 */
#include "app/Content/SoundCatalogue.h"

#include "app/Content/AssetFile.h"
#include "app/Content/CheckedNumber.h"
#include "platform/engine/World.h"

#include <stdexcept>

namespace Game {
namespace {
constexpr const char* kWhat = "Sound catalogue";
// More than a mixer can sound at once is a mistake in the file.
constexpr int kMostVoices = 64;

SoundCatalogue CatalogueOf(const nlohmann::json& document) {
    SoundCatalogue read;
    for (const auto& [kind, entry] : document.at("mix").items()) {
        Engine::SoundMix mixOfKind;
        // The kind goes into the name, so that an error can tell which entry of the mix is wrong.
        mixOfKind.volume = CheckedFloat(entry.at("volume"), "the volume of " + kind, 0.0f, 1.0f);
        mixOfKind.voices = CheckedInteger(entry.at("voices"), "the voices of " + kind, 0, kMostVoices);
        read.mix[kind] = mixOfKind;
    }
    read.button = ReadSound(document.at("button"), "button");
    read.coin = ReadSound(document.at("coin"), "coin");
    read.jingle = ReadSound(document.at("jingle"), "jingle");
    const auto byKind = [&document](const char* list, const char* soundKind) {
        std::map<std::string, Engine::AudioClipAsset> sounds;
        // The list may be left out, and at() would throw for a key that is not there.
        if (!document.contains(list)) {
            return sounds;
        }
        // items() also walks an array, with the indexes as keys: a list of one sound would be
        // filed under the kind "0".
        if (!document.at(list).is_object()) {
            throw std::invalid_argument(std::string("\"") + list + "\" is no object of kinds of catchable");
        }
        for (const auto& [catchable, entry] : document.at(list).items()) {
            sounds[catchable] = ReadSound(entry, soundKind);
        }
        return sounds;
    };
    read.calls = byKind("calls", SoundCatalogue::kCallSounds);
    read.rustles = byKind("rustles", SoundCatalogue::kRustleSounds);
    return read;
}

} // namespace

void SoundCatalogue::MixInto(Engine::World& world) const {
    for (const auto& [kind, mixOfKind] : mix) {
        world.Audio().SetMix(kind, mixOfKind);
    }
}

SoundCatalogue SoundCatalogue::Load(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path file = assetsFolder / "sounds.json";
    const Services::Result<std::string> text = ReadAssetText(file);
    return text ? Parse(*text, file) : ValueOrReported<SoundCatalogue>(text.error(), file, kWhat);
}

SoundCatalogue SoundCatalogue::Parse(std::string_view text, const std::filesystem::path& file) {
    return ValueOrReported(ParseAssetText<SoundCatalogue>(text, CatalogueOf), file, kWhat);
}

} // namespace Game

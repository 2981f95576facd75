// The mix of the game's sounds (sounds.json): never a crash, and whatever it
// reads keeps every volume between silence and as recorded, and every voice
// count and sound length finite.
#include "app/Content/SoundCatalogue.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>

POUNCE_FUZZ_TARGET(input) {
    const Game::SoundCatalogue sounds = Game::SoundCatalogue::Parse(input, "sounds.json");
    for (const auto& [kind, mix] : sounds.mix) {
        Fuzz::Require(mix.volume >= 0.0f && mix.volume <= 1.0f, "a volume from 0 to 1");
        Fuzz::Require(mix.voices >= 0 && mix.voices <= 64, "a sensible number of voices");
    }
    for (const auto& clip : {sounds.button, sounds.coin, sounds.jingle}) {
        Fuzz::Require(!clip || (std::isfinite(clip->length) && clip->length >= 0.0f), "a sound lasts a finite time");
    }
}

// A level's last choice as the preferences keep it ("levelSettings_<level>"):
// any stored text reads as positions the sliders can take (finite numbers,
// each the stored one or the authored one), never a crash, and a choice
// written back reads the same.
#include "ui/PopUps/LevelChoice.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>

POUNCE_FUZZ_TARGET(input) {
    using Game::UI::PopUps::LevelChoice;
    const LevelChoice authored{3.0f, 1.0f, 2.0f};
    const std::optional<LevelChoice> read = Game::UI::PopUps::ReadLevelChoice(input, authored);
    if (!read) {
        return;
    }
    Fuzz::Require(std::isfinite(read->targets) && std::isfinite(read->speedStep) && std::isfinite(read->durationStep),
                  "every position is a finite number");
    Fuzz::Require(Game::UI::PopUps::ReadLevelChoice(Game::UI::PopUps::LevelChoiceText(*read), authored) == read,
                  "a choice written back reads the same");
}

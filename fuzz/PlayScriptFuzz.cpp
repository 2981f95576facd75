// Play scripts (--script): never a crash; the steps go forward in time and
// screenshots stay in their folder.
#include "app/Scripting/PlayScript.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>

// Parses the input once, then walks the accepted steps in order, carrying the previous step's time
// along; a refused script only has to give a message.
POUNCE_FUZZ_TARGET(input) {
    const auto script = Game::PlayScript::Parse(input);
    if (!script) {
        Fuzz::Require(!script.error().message.empty(), "a script is read or says why not");
        return;
    }
    double time = 0.0;
    for (const Game::PlayScript::Step& step : script->steps) {
        // Equal times pass: 0, 2, 2 is accepted, 2, 1 is not, and a negative first time fails
        // against the starting 0.
        Fuzz::Require(std::isfinite(step.time) && step.time >= time, "steps go forward in time");
        time = step.time;
        if (step.action == Game::PlayScript::Action::Screenshot) {
            Fuzz::Require(!step.name.empty() && step.name.find('/') == std::string::npos && step.name != "..",
                          "a screenshot stays in its folder");
        }
        if (step.action == Game::PlayScript::Action::PawEvery || step.action == Game::PlayScript::Action::Hold) {
            Fuzz::Require(step.interval > 0.0 && std::isfinite(step.interval), "paws and holds have a finite length");
        }
        // For a cat the same field counts paws, and the upper bound also rules out infinity.
        if (step.action == Game::PlayScript::Action::Cat) {
            Fuzz::Require(step.interval > 0.0 && step.interval <= 20.0, "a cat paws a sensible number of times");
        }
    }
}

// The catchable catalogue (catchables.json): never a crash, and every kind
// kept is within the limits the game relies on.
#include "app/Content/CatchableCatalogue.h"
#include "gameplay/Pools/Pool.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>

// Parse fills both the catalogue and the identities map, and the checks run on the kinds it kept,
// so input that yields no kinds passes with nothing to check.
POUNCE_FUZZ_TARGET(input) {
    std::map<std::string, Game::Mechanics::Guid::GuidAssetRef> identities;
    const Game::CatchableCatalogue catalogue = Game::CatchableCatalogue::Parse(input, "catchables.json", identities);
    for (const Game::CatchableKind& kind : catalogue.kinds) {
        Fuzz::Require(kind.poolCapacity >= 0 && kind.poolCapacity <= Game::Mechanics::Pools::Pool::kLargestCapacity,
                      "a pool's capacity is within its limit");
        Fuzz::Require(kind.sprite->pixelWidth > 0 && kind.sprite->pixelHeight > 0, "a sprite has a size");
        // Infinity is greater than 0, so the finite test is needed beside the comparison; NaN
        // fails both.
        Fuzz::Require(std::isfinite(kind.sprite->pixelsPerUnit) && kind.sprite->pixelsPerUnit > 0.0f,
                      "a sprite has a scale");
        Fuzz::Require(kind.collider.radius > 0.0f && kind.collider.size.x > 0.0f && kind.collider.size.y > 0.0f,
                      "a collider has a size");
        Fuzz::Require(std::isfinite(kind.movement.baseMoveSpeed) && std::isfinite(kind.movement.baseRotationSpeed),
                      "movement is finite");
        // The map is looked up by the kind's name, and at() throws when the name is absent, so a
        // missing identity ends the run just as a mismatched one does.
        Fuzz::Require(kind.guid != nullptr && identities.at(kind.kind) == kind.guid, "a kind has its identity");
    }
}

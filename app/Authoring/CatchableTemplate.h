#pragma once

#include "app/Content/CatchableCatalogue.h"
#include "gameplay/Pools/PoolObject.h"
#include "platform/engine/Template.h"

namespace Game::Authoring {

/// The template of one kind of catchable: its picture, pool object,
/// movement, collider, audio source and catchable, wired together.
Engine::Template<Mechanics::Pools::PoolObject> CatchableTemplate(const CatchableKind& kind);

} // namespace Game::Authoring

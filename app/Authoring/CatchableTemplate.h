#pragma once

#include "app/Content/CatchableCatalogue.h"
#include "gameplay/Pools/PoolObject.h"
#include "platform/engine/Template.h"

namespace Game::Authoring {

/// The template of one kind of catchable: its picture, pool object,
/// movement (with `rustle`, heard while it keeps still or hides; none:
/// silence), collider, audio source and catchable, wired together.
Engine::Template<Mechanics::Pools::PoolObject> CatchableTemplate(const CatchableKind& kind,
                                                                 Engine::AudioClipAsset rustle = nullptr);

} // namespace Game::Authoring

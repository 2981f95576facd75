#include "gameplay/RectGamePlace.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace Game::Mechanics::GamePlay {

Engine::Vector2 RectGamePlace::GetRandomPointInPlace() const {
    // u before v: the draw order is part of a seeded run's replay.
    const float u = Engine::Random::Range(-0.5f, 0.5f);
    const float v = Engine::Random::Range(-0.5f, 0.5f);
    return box->GetTransform().TransformPoint({u, v, 0.0f}).XY();
}

} // namespace Game::Mechanics::GamePlay

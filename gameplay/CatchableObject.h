#pragma once

#include "gameplay/Data/CatchableSettings.h"
#include "gameplay/Data/MovementSettings.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Game::Mechanics::GamePlay {

/// One catchable on the field.
class CatchableObject final : public Engine::Component {
public:
    /// Raised when the catchable is caught; sender and argument are itself.
    Engine::Event<CatchableObject&, CatchableObject&> OnCatched;

    /// Starts a freshly spawned catchable with the play's settings.
    void Init(const Engine::Asset<Data::MovementSettings>& movementSettings,
              const Engine::Asset<Data::CatchableSettings>& catchableSettings);
    /// Takes the catchable off the field without a catch.
    void Delete();

    int PointsForCatch() const { return _pointsForCatch; }

private:
    int _pointsForCatch = 0;
};

} // namespace Game::Mechanics::GamePlay

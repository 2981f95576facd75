#pragma once

#include "gameplay/RectGamePlace.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"

namespace Game::Mechanics::GamePlay {

/// The play field: the move zone (exactly the camera's view) in which the
/// catchables choose their targets, and the two spawn zones centred on the
/// view's left and right edges, from which they run in.
///
/// The view is measured once, when the play field is created, so the
/// rectangles exist before the first play whether or not the field is
/// switched on; later changes of screen or camera are not followed.
class GamePlaceManager final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<RectGamePlace> leftSpawnZone;
    Engine::Ref<RectGamePlace> rightSpawnZone;

    const Engine::Rect& MoveZone() const { return _moveZone; }
    RectGamePlace* LeftSpawnZone() const { return leftSpawnZone.Get(); }
    RectGamePlace* RightSpawnZone() const { return rightSpawnZone.Get(); }

protected:
    void OnCreated() override;

private:
    void MeasureView();

    Engine::Rect _moveZone;
};

} // namespace Game::Mechanics::GamePlay

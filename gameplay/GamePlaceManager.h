#pragma once

#include "gameplay/RectGamePlace.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"

#include <optional>

namespace Game::Mechanics::GamePlay {

/// The play field: the move zone (exactly the camera's view) in which the
/// catchables choose their targets, and the two spawn zones centred on the
/// view's left and right edges, from which they run in.
///
/// The view is measured when the play field is created, so the rectangles
/// exist before the first play whether or not the field is switched on.
/// The field then follows the camera's view: measured again whenever it is
/// switched on and in every frame while it is on, a view that changed (a
/// turned phone, a resized window) moves the spawn zones onto its edges,
/// stretches their height with the view's and says so through
/// OnViewChanged, so that what is on the field can go along with it.
class GamePlaceManager final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<RectGamePlace> leftSpawnZone;
    Engine::Ref<RectGamePlace> rightSpawnZone;

    /// Raised when the view changed, with the move zone before and after.
    Engine::Event<GamePlaceManager&, const Engine::Rect&, const Engine::Rect&> OnViewChanged;

    const Engine::Rect& MoveZone() const { return _moveZone; }
    RectGamePlace* LeftSpawnZone() const { return leftSpawnZone.Get(); }
    RectGamePlace* RightSpawnZone() const { return rightSpawnZone.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    /// The camera's view now, or nothing without a main camera.
    std::optional<Engine::Rect> View() const;
    void MeasureView();
    void FollowView();
    void PlaceZones(const Engine::Rect& view);

    Engine::Rect _moveZone;
    bool measured_ = false;
};

} // namespace Game::Mechanics::GamePlay

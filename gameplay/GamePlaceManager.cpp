/*
 * Turns the main camera's orthographic view into a world rectangle and lays out the field from it.
 * _moveZone doubles as the record of the last view applied, so a frame with an equal view changes
 * nothing. On a change the zones are stretched and moved and the new view stored before the event
 * is raised, so listeners find the field already up to date.
 */
#include "gameplay/GamePlaceManager.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::GamePlay {
namespace {

void MoveZoneX(const Engine::Ref<RectGamePlace>& zone, float x) {
    if (!zone) {
        return;
    }
    Engine::Transform& transform = zone->GetTransform();
    Engine::Vector3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

/// Keeps the zone's share of the view's height.
void StretchZoneHeight(const Engine::Ref<RectGamePlace>& zone, float factor) {
    if (!zone || !zone->box) {
        return;
    }
    Engine::Transform& box = zone->box->GetTransform();
    Engine::Vector3 scale = box.LocalScale();
    scale.y *= factor;
    box.SetLocalScale(scale);
}

} // namespace

void GamePlaceManager::OnCreated() {
    MeasureView();
}

void GamePlaceManager::OnEnabled() {
    FollowView();
}

void GamePlaceManager::OnFrame() {
    FollowView();
}

std::optional<Engine::Rect> GamePlaceManager::View() const {
    const Engine::Camera* camera = GetWorld().MainCamera();
    if (!camera) {
        return std::nullopt;
    }
    // Half the view's height. Size 5 on a 1600 by 800 screen gives a half width of 10, so a camera
    // at (0, 0) sees {-10, -5, 20, 10}.
    const float h = camera->orthographicSize;
    const Engine::ScreenSize screen = GetWorld().Screen();
    const float halfWidth = h * static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const Engine::Vector3 c = camera->GetTransform().Position();
    return Engine::Rect{c.x - halfWidth, c.y - h, 2.0f * halfWidth, 2.0f * h};
}

void GamePlaceManager::PlaceZones(const Engine::Rect& view) {
    MoveZoneX(leftSpawnZone, view.x);
    MoveZoneX(rightSpawnZone, view.width + view.x);
    _moveZone = view;
}

void GamePlaceManager::MeasureView() {
    const std::optional<Engine::Rect> view = View();
    if (!view) {
        Engine::Log::Error("GamePlaceManager: no main camera to measure the play field with");
        return;
    }
    // No stretching here: the zones' authored heights are taken as fitting this first view.
    PlaceZones(*view);
    measured_ = true;
}

void GamePlaceManager::FollowView() {
    const std::optional<Engine::Rect> view = View();
    if (!measured_ || !view || *view == _moveZone) {
        return;
    }
    // A copy, because PlaceZones overwrites _moveZone and the event still needs the old view.
    const Engine::Rect before = _moveZone;
    // Guards the division. Each factor is relative to the last view: height 10 to 20 doubles the
    // zones, and back to 10 halves them again.
    if (before.height > 0.0f) {
        StretchZoneHeight(leftSpawnZone, view->height / before.height);
        StretchZoneHeight(rightSpawnZone, view->height / before.height);
    }
    PlaceZones(*view);
    OnViewChanged.Raise(*this, before, *view);
}

} // namespace Game::Mechanics::GamePlay

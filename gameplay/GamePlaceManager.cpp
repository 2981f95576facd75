/*
 * Measures the main camera's view once at creation, stores it as the move zone and shifts the two
 * spawn zones sideways onto its edges.
 */
#include "gameplay/GamePlaceManager.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::GamePlay {
namespace {

// Only x changes; the authored height and depth of the zone stay.
void MoveZoneX(const Engine::Ref<RectGamePlace>& zone, float x) {
    if (!zone) {
        return;
    }
    Engine::Transform& transform = zone->GetTransform();
    Engine::Vector3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

} // namespace

void GamePlaceManager::OnCreated() {
    MeasureView();
}

void GamePlaceManager::MeasureView() {
    const Engine::Camera* camera = GetWorld().MainCamera();
    if (!camera) {
        Engine::Log::Error("GamePlaceManager: no main camera to measure the play field with");
        return;
    }
    const float h = camera->orthographicSize;
    const Engine::ScreenSize screen = GetWorld().Screen();
    // The orthographic size is half the view's height: with 5 on a 1920 by 1080 screen, half the
    // width is 5 * 1920 / 1080, about 8.89. The casts prevent integer division.
    const float halfWidth = h * static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const Engine::Vector3 c = camera->GetTransform().Position();
    const Engine::Rect view{c.x - halfWidth, c.y - h, 2.0f * halfWidth, 2.0f * h};

    MoveZoneX(leftSpawnZone, c.x - halfWidth);
    MoveZoneX(rightSpawnZone, view.width + view.x);
    _moveZone = view;
}

} // namespace Game::Mechanics::GamePlay

/*
 * Scales and centres the background picture so that it fills the orthographic camera's view,
 * leaving it untouched when a reference or a usable size is absent.
 */
#include "app/Authoring/BackgroundCover.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace Game {

void BackgroundCover::Cover() {
    const Engine::Camera* camera = GetWorld().MainCamera();
    if (!background || !background->sprite || !camera) {
        return;
    }
    const Engine::Sprite& sprite = *background->sprite;
    const Engine::ScreenSize screen = GetWorld().Screen();
    // Each of these sizes is a divisor below; the negated comparison also turns away a NaN.
    if (sprite.pixelWidth <= 0 || sprite.pixelHeight <= 0 || !(sprite.pixelsPerUnit > 0.0f) || screen.height <= 0) {
        return;
    }
    const float width = static_cast<float>(sprite.pixelWidth) / sprite.pixelsPerUnit;
    const float height = static_cast<float>(sprite.pixelHeight) / sprite.pixelsPerUnit;
    const float viewHeight = 2.0f * camera->orthographicSize;
    const float viewWidth = viewHeight * static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // The larger ratio covers both axes: a 10 by 20 view over a 10 by 10 picture gives max(1, 2) =
    // 2.
    const float scale = std::max(viewWidth / width, viewHeight / height);

    Engine::Transform& transform = background->GetTransform();
    const Engine::Vector3 centre = camera->GetTransform().Position();
    // Keeps the background's own depth.
    transform.SetPosition({centre.x, centre.y, transform.Position().z});
    transform.SetLocalScale({scale, scale, 1.0f});
}

} // namespace Game

/*
 * Derives the camera's orthographic size from the screen's shape, at creation and again in each
 * frame.
 */
#include "app/Authoring/CameraFit.h"

#include "platform/engine/World.h"

#include <algorithm>

namespace Game {

float CameraFit::OrthographicSizeFor(Engine::ScreenSize screen, float halfLongSide) {
    if (screen.width <= screen.height || screen.height <= 0) {
        return halfLongSide;
    }
    const float shortOverLong = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    // With a half side of 5, 1600x900 gives 5 * 0.5625 = 2.8125, while 3000x1000 stops at 5 * 0.45
    // = 2.25.
    return halfLongSide * std::max(shortOverLong, kLeastShortSideShare);
}

void CameraFit::OnCreated() {
    Fit();
}

void CameraFit::OnFrame() {
    Fit();
}

void CameraFit::Fit() {
    if (camera) {
        camera->orthographicSize = OrthographicSizeFor(GetWorld().Screen(), halfLongSide);
    }
}

} // namespace Game

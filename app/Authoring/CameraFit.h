#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScreenSize.h"

namespace Game {

/// Keeps the main camera's view the same size on the screen whichever way
/// the screen is turned: the view's longer side shows twice `halfLongSide`
/// world units (on a portrait screen that is the camera's orthographic size
/// as authored), so a target is as big on a phone on its side as upright.
/// A screen more than 20:9 long (a wide desktop window) shows more along
/// its long side instead, so its short side still shows at least
/// `kLeastShortSideShare` of the long side's units.
///
/// It sets the camera in its created step and before the other per-frame
/// steps of the scene (it sits on the camera, the first object authored),
/// so everything that reads the view in a frame reads it fitted.
class CameraFit final : public Engine::Component {
public:
    static constexpr float kLeastShortSideShare = 9.0f / 20.0f;

    // Authored.
    Engine::Ref<Engine::Camera> camera;
    float halfLongSide = 5.0f;

    // Follows the screen's size, which changes only in a frame that runs.
    CameraFit() { SetAnimated(false); }

    /// The orthographic size (half the view's height) for that screen.
    static float OrthographicSizeFor(Engine::ScreenSize screen, float halfLongSide);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Fit();
};

} // namespace Game

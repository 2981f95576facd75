#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game {

/// Keeps the level's background covering the main camera's whole view, in
/// portrait and landscape alike: the picture keeps its shape, is centred on
/// the view and scaled just enough to cover it, so on a wider screen its
/// top and bottom are cropped. It places it in the per-frame step, after
/// CameraFit's (the camera is authored first) and before the play reads
/// where a paw came down on it, so a touch in the very frame of a turn
/// meets the background as it is drawn; and again in the late step, for a
/// sprite changed during the frame. A sprite that gives no pixel size is
/// left as it is.
class BackgroundCover final : public Engine::Component {
public:
    BackgroundCover() { SetAnimated(false); } // follows the camera and the sprite, moving nothing itself
    // Authored.
    Engine::Ref<Engine::SpriteRenderer> background;

protected:
    void OnFrame() override { Cover(); }
    void OnLateFrame() override { Cover(); }

private:
    void Cover();
};

} // namespace Game

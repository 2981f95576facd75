#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game {

/// Keeps the level's background covering the main camera's whole view, in
/// portrait and landscape alike: the picture keeps its shape, is centred on
/// the view and scaled just enough to cover it, so on a wider screen its
/// top and bottom are cropped. It follows every change of sprite, in the
/// late per-frame step, before the frame is drawn. A sprite that gives no
/// pixel size is left as it is.
class BackgroundCover final : public Engine::Component {
public:
    BackgroundCover() { SetAnimated(false); } // follows the camera and the sprite, moving nothing itself
    // Authored.
    Engine::Ref<Engine::SpriteRenderer> background;

protected:
    void OnLateFrame() override;
};

} // namespace Game

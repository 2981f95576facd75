#pragma once

#include "platform/engine/World.h"

#include <vector>

namespace Engine::Sdl {

class DrawLayer;
class Painter;
class Window;

/// The engine's draw step on the desktop: clears the window, tells the
/// text renderer a frame begins, prepares every layer, then draws them in
/// the order added. Presenting is the frame loop's.
class SceneDrawer final : public FrameDrawer {
public:
    SceneDrawer(Window& window, Painter& painter) : window_(window), painter_(painter) {}

    void AddLayer(DrawLayer& layer) { layers_.push_back(&layer); }
    /// Adds `layer` just before `before` (at the end when it is not there).
    void InsertLayer(DrawLayer& layer, const DrawLayer& before);
    void RemoveLayer(const DrawLayer& layer);

    void DrawFrame(World& world) override;

private:
    Window& window_;
    Painter& painter_;
    std::vector<DrawLayer*> layers_;
};

} // namespace Engine::Sdl

#pragma once

namespace Engine {
class World;
}

namespace Engine::Sdl {

class Painter;

/// One layer of a frame's picture, drawn in the order the layers were
/// added: the sprites of the scene first, then the UI canvas, then
/// overlays of the backend's own. Every layer prepares before any draws:
/// a layer that draws pictures names them then (TextureCache::WillDraw),
/// so that what the frame no longer shows can make room for what it
/// shows anew.
class DrawLayer {
public:
    /// Collects what this frame draws; Draw then draws it.
    virtual void Prepare(World&) {}
    virtual void Draw(Painter& painter, World& world) = 0;

protected:
    ~DrawLayer() = default;
};

} // namespace Engine::Sdl

#pragma once

namespace Engine {
class World;
}

namespace Engine::Sdl {

class Painter;

/// One layer of a frame's picture, drawn in the order the layers were
/// added: the sprites of the scene first, then the UI canvas, then
/// overlays of the backend's own.
class DrawLayer {
public:
    virtual void Draw(Painter& painter, World& world) = 0;

protected:
    ~DrawLayer() = default;
};

} // namespace Engine::Sdl

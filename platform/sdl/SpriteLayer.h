#pragma once

#include "platform/sdl/DrawLayer.h"

#include <cstddef>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Engine::Sdl {

class TextureCache;

/// Draws the scene's sprite renderers through the main camera: lowest
/// sortingOrder first, equal orders in creation order. A sprite's world
/// size is its pixel size over its pixels per unit (the picture's own size
/// when the sprite gives none), times its object's scale.
class SpriteLayer final : public DrawLayer {
public:
    explicit SpriteLayer(TextureCache& pictures) : pictures_(pictures) {}

    void Prepare(World& world) override;
    void Draw(Painter& painter, World& world) override;

private:
    struct Entry {
        int sortingOrder;
        std::size_t creation;
        SpriteRenderer* renderer;
    };

    TextureCache& pictures_;
    // Kept between frames so that steady drawing allocates nothing.
    std::vector<SpriteRenderer*> found_;
    std::vector<Entry> order_;
};

} // namespace Engine::Sdl

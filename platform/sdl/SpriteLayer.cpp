/*
 * Draws sprites in two steps: Prepare collects and sorts the drawable renderers and announces
 * their pictures, then Draw paints them in that order. order_ carries raw renderer pointers from
 * one step to the other, so Prepare must run first, and no listed renderer may be destroyed or
 * lose its sprite in between.
 */
#include "platform/sdl/SpriteLayer.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextureCache.h"

#include <algorithm>

namespace Engine::Sdl {

void SpriteLayer::Prepare(World& world) {
    found_.clear();
    order_.clear();
    if (!world.MainCamera()) {
        return;
    }
    world.FindComponents(found_);
    for (std::size_t i = 0; i < found_.size(); ++i) {
        SpriteRenderer* renderer = found_[i];
        if (renderer->IsEnabled() && renderer->sprite && !renderer->sprite->path.empty()) {
            // The index in found_ serves as the creation order, so it relies on the order
            // FindComponents gives.
            order_.push_back({renderer->sortingOrder, i, renderer});
        }
    }
    // std::sort does not keep equal elements in place, hence the second key: orders 1, 0, 1 are
    // drawn as indices 1, 0, 2.
    std::sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.creation < b.creation;
    });
    for (const Entry& entry : order_) {
        pictures_.WillDraw(entry.renderer->sprite->path);
    }
}

void SpriteLayer::Draw(Painter& painter, World& world) {
    const Camera* camera = world.MainCamera();
    if (!camera) {
        return;
    }
    // orthographicSize is half the view's height in world units: 1920 pixels at size 5 give 192
    // pixels per unit. The lower bound prevents a division by zero.
    const float pixelsPerWorldUnit =
        static_cast<float>(world.Screen().height) / (2.0f * std::max(camera->orthographicSize, 1e-6f));
    for (const Entry& entry : order_) {
        const Sprite& sprite = *entry.renderer->sprite;
        const Picture* picture = pictures_.Get(sprite.path);
        // A picture that is not to be had skips its sprite only; the others are still drawn.
        if (!picture) {
            continue;
        }
        const Transform& transform = entry.renderer->GetTransform();
        const Vector3 screen = camera->WorldToScreenPoint(transform.Position());
        const Vector3 scale = transform.LossyScale();
        const float pixelsPerUnit = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
        const auto width = static_cast<float>(sprite.pixelWidth > 0 ? sprite.pixelWidth : picture->width);
        const auto height = static_cast<float>(sprite.pixelHeight > 0 ? sprite.pixelHeight : picture->height);
        // With 192 pixels per world unit and 100 per sprite unit the factor is 1.92, so a picture
        // 200 wide covers 384 pixels at scale 1.
        const float toScreen = pixelsPerWorldUnit / pixelsPerUnit;
        painter.DrawPicture(*picture, {screen.x, screen.y}, {width * toScreen * scale.x, height * toScreen * scale.y},
                            transform.Rotation());
    }
}

} // namespace Engine::Sdl

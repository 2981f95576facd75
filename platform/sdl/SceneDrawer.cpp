/*
 * Runs each frame in two passes over one ordered list of layers, so every layer has prepared
 * before the first one draws.
 */
#include "platform/sdl/SceneDrawer.h"

#include "platform/sdl/DrawLayer.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Window.h"

#include <algorithm>

namespace Engine::Sdl {

void SceneDrawer::InsertLayer(DrawLayer& layer, const DrawLayer& before) {
    layers_.insert(std::find(layers_.begin(), layers_.end(), &before), &layer);
}

void SceneDrawer::RemoveLayer(const DrawLayer& layer) {
    // Only takes the pointer off the list; the layer itself is left alone, and one not listed
    // changes nothing.
    std::erase(layers_, &layer);
}

void SceneDrawer::DrawFrame(World& world) {
    window_.BeginFrame();
    painter_.Text().NextFrame();
    for (DrawLayer* layer : layers_) {
        layer->Prepare(world);
    }
    for (DrawLayer* layer : layers_) {
        layer->Draw(painter_, world);
    }
}

} // namespace Engine::Sdl

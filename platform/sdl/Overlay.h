#pragma once

#include "platform/engine/Input.h"
#include "platform/sdl/DrawLayer.h"

#include <vector>

namespace Engine::Sdl {

/// A layer of the backend's own over the game (the share sheet): while it
/// is open it takes every touch, and the game sees none.
class Overlay : public DrawLayer {
public:
    virtual bool IsOpen() const = 0;
    virtual void TakeTouches(const std::vector<Touch>& touches) = 0;

protected:
    ~Overlay() = default;
};

} // namespace Engine::Sdl

#pragma once

#include "platform/sdl/DrawLayer.h"
#include "platform/services/ScreenBuzz.h"

namespace Engine::Sdl {

/// The desktop's catch buzz: for a quarter of a second (longer for a longer
/// buzz) a bright frame around the game's picture shakes, its inner edge
/// swinging in and out and fading, drawn over everything else.
class BuzzShakeLayer final : public DrawLayer, public Services::ScreenBuzz {
public:
    static constexpr double kShortestSeconds = 0.25;

    void Shake(std::int64_t milliseconds) override;
    void Draw(Painter& painter, World& world) override;
    bool IsShaking() const { return pending_ > 0.0 || seconds_ > 0.0; }

private:
    double pending_ = 0.0; // asked for since the last frame
    double seconds_ = 0.0; // of the shake being drawn
    double startedAt_ = 0.0;
};

} // namespace Engine::Sdl

/*
 * Turns a buzz request into a shaking, fading frame around the picture. Shake only notes a length;
 * the next Draw takes it up and stamps the start with unscaled time. Later frames work from the
 * age since then, until the length has run out.
 */
#include "platform/sdl/BuzzShakeLayer.h"

#include "platform/engine/World.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {

constexpr float kEdge = 24.0f;  // game pixels
constexpr float kSwing = 14.0f; // game pixels, at the start
constexpr double kShakesPerSecond = 24.0;
constexpr Colour kFrame{255, 106, 0, 210}; // a deep orange that stands out on every level

} // namespace

void BuzzShakeLayer::Shake(std::int64_t milliseconds) {
    // Four times the buzz, but at least a quarter of a second: 50 ms gives 0.25 s, 100 ms gives
    // 0.4 s. Of several buzzes before one frame the longest counts.
    pending_ = std::max({pending_, kShortestSeconds, static_cast<double>(milliseconds) / 1000.0 * 4.0});
}

void BuzzShakeLayer::Draw(Painter& painter, World& world) {
    const double now = world.Time().UnscaledTime();
    if (pending_ > 0.0) {
        startedAt_ = now;
        seconds_ = pending_;
        pending_ = 0.0;
    }
    const double age = now - startedAt_;
    if (seconds_ <= 0.0 || age >= seconds_) {
        seconds_ = 0.0;
        return;
    }
    // Falls from 1 to 0. Halfway through 0.25 s it is 0.5 and the cosine is 1, so the frame is 31
    // pixels thick with alpha 105.
    const double left = 1.0 - age / seconds_;
    // The frame's inner edge swings in and out, less and less.
    const float thickness =
        kEdge + kSwing * static_cast<float>(left * std::cos(2.0 * 3.14159265358979 * kShakesPerSecond * age));
    Colour colour = kFrame;
    colour.a = static_cast<std::uint8_t>(std::lround(kFrame.a * left));
    const float width = static_cast<float>(painter.Box().Game().width);
    const float height = static_cast<float>(painter.Box().Game().height);
    painter.FillRect({0.0f, 0.0f, thickness, height}, colour);
    painter.FillRect({width - thickness, 0.0f, thickness, height}, colour);
    // Top and bottom fit between the side strips: overlapping translucent corners would blend
    // twice.
    painter.FillRect({thickness, 0.0f, width - 2.0f * thickness, thickness}, colour);
    painter.FillRect({thickness, height - thickness, width - 2.0f * thickness, thickness}, colour);
}

} // namespace Engine::Sdl

/*
 * Works out one even scale and a centred viewport when built, then maps points and rectangles
 * between the game's y-up pixels and the output's y-down pixels with those two values.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace Engine::Sdl {

// The tighter axis sets the scale. A 1080x1920 game in a 1920x1080 output gets min(1.78, 0.5625) =
// 0.5625, so the picture is 607.5 by 1080 and starts at x = (1920 - 607.5) / 2 = 656.25. The lower
// bound of 1 on the game's size keeps the divisions defined.
Letterbox::Letterbox(ScreenSize game, ScreenSize output) : game_(game), output_(output) {
    const float gameWidth = static_cast<float>(std::max(game.width, 1));
    const float gameHeight = static_cast<float>(std::max(game.height, 1));
    const float outputWidth = static_cast<float>(std::max(output.width, 0));
    const float outputHeight = static_cast<float>(std::max(output.height, 0));
    scale_ = std::min(outputWidth / gameWidth, outputHeight / gameHeight);
    const float width = gameWidth * scale_;
    const float height = gameHeight * scale_;
    viewport_ = {(outputWidth - width) * 0.5f, (outputHeight - height) * 0.5f, width, height};
}

Vector2 Letterbox::GameToOutput(Vector2 game) const {
    return {viewport_.x + game.x * scale_, viewport_.y + (static_cast<float>(game_.height) - game.y) * scale_};
}

Vector2 Letterbox::OutputToGame(Vector2 output) const {
    // An output without width or height gives scale 0, which cannot be divided by.
    if (scale_ <= 0.0f) {
        return {};
    }
    return {(output.x - viewport_.x) / scale_, static_cast<float>(game_.height) - (output.y - viewport_.y) / scale_};
}

Rect Letterbox::GameToOutput(Rect game) const {
    // With y up, the upper edge is YMax.
    const Vector2 topLeft = GameToOutput(Vector2{game.x, game.YMax()});
    return {topLeft.x, topLeft.y, game.width * scale_, game.height * scale_};
}

bool Letterbox::Contains(Vector2 game) const {
    return game.x >= 0.0f && game.y >= 0.0f && game.x <= static_cast<float>(game_.width) &&
           game.y <= static_cast<float>(game_.height);
}

Vector2 Letterbox::ClampToGame(Vector2 game) const {
    return {std::clamp(game.x, 0.0f, static_cast<float>(game_.width)),
            std::clamp(game.y, 0.0f, static_cast<float>(game_.height))};
}

} // namespace Engine::Sdl

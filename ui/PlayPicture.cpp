/*
 * Builds a play's picture twice from one record: on the two images for the screen, and in shown_
 * as the copy that Shown hands out for a picture file. The two are filled side by side so that
 * they agree, and a level name that matches nothing leaves the background path empty.
 */
#include "ui/PlayPicture.h"

#include <algorithm>

namespace Game::UI {

void PlayPicture::Show(const Mechanics::History::PlayRecord& play) {
    Engine::SpriteAsset backgroundSprite;
    if (levels) {
        for (const auto& level : levels->GameLevelDatas()) {
            if (level && level->LevelName() == play.level) {
                backgroundSprite = level->BackgroundImage();
                break;
            }
        }
    }
    shown_ = {};
    shown_.background = backgroundSprite ? backgroundSprite->path : std::string();
    if (background) {
        background->sprite = backgroundSprite;
    }
    if (!prints) {
        return;
    }
    shown_.stamp = prints->sprite ? prints->sprite->path : std::string();
    shown_.stampSize = prints->stampSize;
    prints->stamps.clear();
    for (const Mechanics::History::PawPrint& print : play.prints) {
        const float lateness =
            play.secondsPlayed > 0.0f ? std::clamp(print.seconds / play.secondsPlayed, 0.0f, 1.0f) : 1.0f;
        // A print 15 seconds into a 60-second play has lateness 0.25, so 0.35 + 0.55 * 0.25 =
        // 0.4875; a play without a length draws its prints at 0.9.
        const float opacity = kFaintest + (kBoldest - kFaintest) * lateness;
        prints->stamps.push_back({{print.x, print.y}, opacity});
        shown_.stamps.push_back({print.x, print.y, opacity});
    }
}

} // namespace Game::UI

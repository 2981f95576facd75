#pragma once

#include "gameplay/Guid/GuidAsset.h"
#include "platform/engine/Sprite.h"

#include <utility>

namespace Game::Mechanics::Data {

/// Everything the level manager needs for one play.
struct GameLevelSettings {
    GameLevelSettings(Guid::GuidAssetRef poolGuidToSpawn, Engine::SpriteAsset background, int _countToSpawn,
                      float _catchablesSpeed, int _pointsForCatchable, float duration, bool _livelyPrey = false)
        : toSpawn(std::move(poolGuidToSpawn)), backgroundSprite(std::move(background)), countToSpawn(_countToSpawn),
          catchablesSpeed(_catchablesSpeed), pointsForCatchable(_pointsForCatchable), levelDuration(duration),
          livelyPrey(_livelyPrey) {}

    /// Identity of the pool the catchables come from.
    Guid::GuidAssetRef toSpawn;
    Engine::SpriteAsset backgroundSprite;
    int countToSpawn;
    float catchablesSpeed;
    int pointsForCatchable;
    /// Seconds; 0 or less is an endless play.
    float levelDuration;
    /// See StartLevelSettings::livelyPrey.
    bool livelyPrey;
};

} // namespace Game::Mechanics::Data

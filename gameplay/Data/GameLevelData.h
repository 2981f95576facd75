#pragma once

#include "gameplay/Guid/GuidAsset.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Sprite.h"

#include <string>
#include <utility>

namespace Game::Mechanics::Data {

/// One entry of the level catalogue (a data asset).
class GameLevelData {
public:
    GameLevelData(Engine::SpriteAsset bannerImage, Engine::SpriteAsset backgroundImage, std::string levelName,
                  Guid::GuidAssetRef catchableGuid, Guid::GuidAssetRef levelGuid)
        : bannerImage_(std::move(bannerImage)), backgroundImage_(std::move(backgroundImage)),
          levelName_(std::move(levelName)), catchableGuid_(std::move(catchableGuid)), levelGuid_(std::move(levelGuid)) {
    }

    /// The level's tile picture on the level-choice screen.
    const Engine::SpriteAsset& BannerImage() const { return bannerImage_; }
    /// The picture behind the play field.
    const Engine::SpriteAsset& BackgroundImage() const { return backgroundImage_; }
    /// Key of the level's display name in the localized string table.
    const std::string& LevelName() const { return levelName_; }
    /// The kind of catchable that runs here, which is also its pool's identity.
    const Guid::GuidAssetRef& CatchableGuid() const { return catchableGuid_; }
    const Guid::GuidAssetRef& LevelGuid() const { return levelGuid_; }

private:
    Engine::SpriteAsset bannerImage_;
    Engine::SpriteAsset backgroundImage_;
    std::string levelName_;
    Guid::GuidAssetRef catchableGuid_;
    Guid::GuidAssetRef levelGuid_;
};

using GameLevelDataAsset = Engine::Asset<GameLevelData>;

} // namespace Game::Mechanics::Data

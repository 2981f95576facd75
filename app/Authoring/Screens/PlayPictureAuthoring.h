#pragma once

#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI {
class PlayPicture;
}
namespace Game::Mechanics::GamePlay::Level {
class GameLevelLoadManager;
}

namespace Game::Authoring {

/// The picture of a play at `place` (the shape of the levels' portrait
/// backgrounds), in a pale frame: the background, the paw prints over it.
UI::PlayPicture& AuthorPlayPicture(Engine::World& world, Engine::GameObject& parent, const Place& place,
                                   Mechanics::GamePlay::Level::GameLevelLoadManager& levels);

} // namespace Game::Authoring

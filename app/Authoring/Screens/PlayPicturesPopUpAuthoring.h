#pragma once

#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI::PopUps {
class PlayPicturePopUp;
}
namespace Game::Mechanics::GamePlay::Level {
class GameLevelLoadManager;
}

namespace Game::Authoring {

/// The pictures of the plays, over the history screen: the picture, when
/// and where, older and newer, and the owner's save and share. Upright in
/// one column; on a landscape screen the picture on the left and the rest
/// in a column on its right.
UI::PopUps::PlayPicturePopUp& AuthorPlayPictures(Engine::World& world, Engine::GameObject& screen,
                                                 Mechanics::GamePlay::Level::GameLevelLoadManager& levels);

} // namespace Game::Authoring

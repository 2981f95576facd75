#pragma once

#include "app/Authoring/UiAuthoringTools.h"
#include "app/Content/SoundCatalogue.h"

namespace Game::UI::PopUps {
class LevelSettingsPopUp;
}

namespace Game::Authoring {

/// The level settings pop-up over the level-choice `screen`: the level's
/// sliders (targets, speed, duration), then the owner's own settings (the
/// pause's length, the volume, the switches), closed until a level is
/// chosen.
UI::PopUps::LevelSettingsPopUp& AuthorLevelSettings(Engine::World& world, Engine::GameObject& screen,
                                                    const SoundCatalogue& sounds);

} // namespace Game::Authoring

#pragma once

#include "app/Authoring/GameplayAuthoring.h"
#include "app/Authoring/UiAuthoringTools.h"
#include "app/Content/GameSettings.h"
#include "app/Content/SoundCatalogue.h"

namespace Game::UI::Menu::LevelChoose {
class LevelChooseMenu;
}
namespace Ads {
class UMPRequestManager;
}

namespace Game::Authoring {

/// The level-choice screen on `screen`, for the levels of `gameplay`'s loader: the title, the balance and the history's
/// way in at the top, the level tiles, the share, sign-in and privacy buttons under them (the privacy choices link
/// shows its form through `consentManager`), and the level settings pop-up over it.
UI::Menu::LevelChoose::LevelChooseMenu& AuthorLevelChoice(Engine::World& world, Engine::GameObject& screen,
                                                          const GameplayObjects& gameplay, const GameSettings& settings,
                                                          const UiFonts& fonts, const SoundCatalogue& sounds,
                                                          Ads::UMPRequestManager& consentManager);

} // namespace Game::Authoring

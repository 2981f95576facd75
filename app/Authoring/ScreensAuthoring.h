#pragma once

#include "app/Authoring/GameplayAuthoring.h"
#include "app/Authoring/Screens/SplashAuthoring.h" // kSplashPicture, which the start-ups show first
#include "app/Content/GameSettings.h"
#include "app/Content/SoundCatalogue.h"

namespace Engine {
class World;
}
namespace Game::UI::Menu {
class MenuManager;
}
namespace Ads {
class UMPRequestManager;
}

namespace Game::Authoring {

/// The screen manager, the event system and every screen and pop-up of the
/// game scene (each laid out in its own app/Authoring/Screens file, for a
/// 1080 x 1920 reference screen), with the interface's sounds. The privacy choices link shows its form through the
/// scene's `consentManager`.
UI::Menu::MenuManager& AuthorScreens(Engine::World& world, const GameplayObjects& gameplay,
                                     const GameSettings& settings, const SoundCatalogue& sounds,
                                     Ads::UMPRequestManager& consentManager);

} // namespace Game::Authoring

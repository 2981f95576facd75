#pragma once

#include "app/Authoring/GameplayAuthoring.h"
#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI {
class PlayGuard;
namespace Menu {
class GameplayMenu;
}
} // namespace Game::UI

namespace Game::Authoring {

/// The screen of a play on `screen`: along the top the pause button (held under the
/// cat lock), the time bar, the time left and the points; the pause and
/// quit-confirmation pop-ups over it, the latter `guard`'s.
UI::Menu::GameplayMenu& AuthorGameplayScreen(Engine::World& world, Engine::GameObject& screen,
                                             const GameplayObjects& gameplay, const UiFonts& fonts,
                                             UI::PlayGuard& guard, Engine::UI::OwnerGate& gate);

} // namespace Game::Authoring

#pragma once

#include "app/Authoring/GameplayAuthoring.h"
#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI::Menu {
class HistoryMenu;
}

namespace Game::Authoring {

/// The owner's history on `screen`: a chart of the plays kept over a list of them, the
/// way back, and the pictures of the plays behind their own button.
UI::Menu::HistoryMenu& AuthorHistory(Engine::World& world, Engine::GameObject& screen, const GameplayObjects& gameplay,
                                     const UiFonts& fonts);

} // namespace Game::Authoring

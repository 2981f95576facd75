#pragma once

#include "app/Authoring/GameplayAuthoring.h"
#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI::Menu {
class HistoryMenu;
}

namespace Game::Authoring {

/// The owner's history: a chart of the plays kept over a list of them, the
/// way back, and the pictures of the plays behind their own button.
void AuthorHistory(Engine::World& world, const GameplayObjects& gameplay, const UiFonts& fonts,
                   UI::Menu::HistoryMenu& menu);

} // namespace Game::Authoring

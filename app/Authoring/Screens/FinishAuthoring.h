#pragma once

#include "app/Authoring/GameplayAuthoring.h"
#include "app/Authoring/UiAuthoringTools.h"
#include "app/Content/SoundCatalogue.h"

namespace Game::UI::Menu {
class FinishedMenu;
}

namespace Game::Authoring {

/// The screen after a play on `screen`: the play's picture beside the coins it earned,
/// the balance, the x2 offer (the reward-ad button) and its decline, the
/// ways out, each held under the cat lock and asking `gate`, and the coins
/// that fly to the balance.
UI::Menu::FinishedMenu& AuthorFinish(Engine::World& world, Engine::GameObject& screen, const GameplayObjects& gameplay,
                                     const UiFonts& fonts, const SoundCatalogue& sounds, Engine::UI::OwnerGate& gate);

} // namespace Game::Authoring

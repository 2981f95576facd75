#pragma once

#include "app/Authoring/GameplayAuthoring.h"
#include "app/Authoring/UiAuthoringTools.h"
#include "app/Content/SoundCatalogue.h"

namespace Game::UI::Menu {
class FinishedMenu;
}

namespace Game::Authoring {

/// The screen after a play: the play's picture beside the coins it earned,
/// the balance, the x2 offer (the reward-ad button) and its decline, the
/// ways out, each held under the cat lock and asking `gate`, and the coins
/// that fly to the balance.
void AuthorFinish(Engine::World& world, const GameplayObjects& gameplay, const UiFonts& fonts,
                  const SoundCatalogue& sounds, UI::Menu::FinishedMenu& menu, Engine::UI::OwnerGate& gate);

} // namespace Game::Authoring

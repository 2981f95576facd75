#pragma once

#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI::PopUps {
class PausePopUp;
class QuitConfirmPopUp;
} // namespace Game::UI::PopUps

namespace Game::Authoring {

/// The pause pop-up over the gameplay `screen`: resume or quit, each held
/// under the cat lock (quitting asks `gate` too), and the countdown that
/// resumes by itself.
UI::PopUps::PausePopUp& AuthorPause(Engine::World& world, Engine::GameObject& screen, Engine::UI::OwnerGate& gate);
/// Asked when the window is closed during a play with the cat lock on.
UI::PopUps::QuitConfirmPopUp& AuthorQuitConfirm(Engine::World& world, Engine::GameObject& screen,
                                                Engine::UI::OwnerGate& gate);

} // namespace Game::Authoring

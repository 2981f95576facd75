#pragma once

#include "app/Authoring/UiAuthoringTools.h"

namespace Game::Authoring {

/// Over every screen, hidden until a held way out of a play asks for its
/// owner: three numbered dots at random places, to be tapped in turn, and
/// the time left to do it. The shade lets the play show through and keeps
/// paws off the buttons beneath while it asks.
Engine::UI::OwnerGate& AuthorOwnerGate(Engine::World& world, Engine::GameObject& root, const UiFonts& fonts);

} // namespace Game::Authoring

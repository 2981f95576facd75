#pragma once

#include "app/Content/GameSettings.h"

class AuthManager;

namespace Engine {
class World;
}

namespace Game::Authoring {

/// The account manager, with the build's Google web client id.
AuthManager& AuthorAccounts(Engine::World& world, const GameSettings::CloudSettings& settings);

} // namespace Game::Authoring

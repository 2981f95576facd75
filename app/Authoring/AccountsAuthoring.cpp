/*
 * Puts the account manager on an object of its own and copies the Google client id from the cloud
 * settings into it.
 */
#include "app/Authoring/AccountsAuthoring.h"

#include "accounts/AuthManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Game::Authoring {

AuthManager& AuthorAccounts(Engine::World& world, const GameSettings::CloudSettings& settings) {
    auto& manager = world.CreateObject("Auth Manager").AddComponent<AuthManager>();
    manager.webClientId = settings.google.clientId;
    return manager;
}

} // namespace Game::Authoring

#pragma once

#include "economy/Economics/CurrencyManager.h"
#include "economy/Economics/CurrencyWallet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Testing {

/// The currency manager with the coin wallet below it, as the game scene
/// has them (a preferences store must be provided).
inline Game::Mechanics::Economics::CurrencyWallet& MakeCoinWallet(Engine::World& world) {
    using namespace Game::Mechanics::Economics;
    Engine::GameObject& managerObject = world.CreateObject("currency manager");
    auto& coins = world.CreateObject("coins", &managerObject.GetTransform()).AddComponent<CurrencyWallet>();
    coins.key = "coins";
    managerObject.AddComponent<CurrencyManager>().currencyWallets = {coins};
    return coins;
}

} // namespace Testing

/*
 * Builds the coin economy as a small object tree: the wallet is finished first, then the manager
 * that lists it.
 */
#include "app/Authoring/EconomyAuthoring.h"

#include "app/Authoring/AuthoringTools.h"
#include "economy/Economics/CurrencyManager.h"
#include "economy/Economics/CurrencyWallet.h"
#include "economy/History/UnfinishedPlayCredit.h"

namespace Game::Authoring {

using namespace Mechanics::Economics;

CurrencyManager& AuthorEconomy(Engine::World& world) {
    Engine::GameObject& managerObject = world.CreateObject("Currency Manager");
    auto& coins = Child(world, managerObject, "Coin Wallet").AddComponent<CurrencyWallet>();
    coins.key = kCoinWalletKey;
    coins.currencyTag = CurrencyTag::Coin;
    auto& manager = managerObject.AddComponent<CurrencyManager>();
    // The coin wallet is the only entry, so a further currency needs both its own child object and
    // a place here.
    manager.currencyWallets = {coins};
    managerObject.AddComponent<Mechanics::History::UnfinishedPlayCredit>();
    return manager;
}

} // namespace Game::Authoring

/*
 * Publishes the registry at creation and finds a wallet by walking the authored list in order.
 */
#include "economy/Economics/CurrencyManager.h"

namespace Game::Mechanics::Economics {

void CurrencyManager::OnCreated() {
    PublishInstance(*this, Lifetime::KeptAcrossLoads);
}

CurrencyWallet* CurrencyManager::operator[](Game::Mechanics::Economics::CurrencyTag tag) const {
    // An unset reference is skipped, so the list may hold empty slots.
    for (const Engine::Ref<CurrencyWallet>& wallet : currencyWallets) {
        if (wallet && wallet->CurrencyTag() == tag) {
            return wallet.Get();
        }
    }
    return nullptr;
}

} // namespace Game::Mechanics::Economics

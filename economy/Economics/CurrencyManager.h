#pragma once

#include "economy/Economics/CurrencyTag.h"
#include "economy/Economics/CurrencyWallet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SingleInstance.h"

#include <vector>

namespace Game::Mechanics::Economics {

/// The registry of wallets, one for the whole run: published as Instance()
/// and kept across scene loads; the copy a later load brings destroys
/// itself. Its wallets belong on its object or below it, so that they live
/// as long as it does.
class CurrencyManager final : public Engine::Component, public Engine::SingleInstance<CurrencyManager> {
public:
    // Authored.
    std::vector<Engine::Ref<CurrencyWallet>> currencyWallets;

    /// The first listed wallet of that currency, or nullptr.
    CurrencyWallet* operator[](Game::Mechanics::Economics::CurrencyTag tag) const;

protected:
    void OnCreated() override;
};

} // namespace Game::Mechanics::Economics

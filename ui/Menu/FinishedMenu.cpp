#include "ui/Menu/FinishedMenu.h"

#include "economy/Economics/CurrencyManager.h"
#include "platform/engine/Log.h"

namespace Game::UI::Menu {

void FinishedMenu::Init(int coinsEarnedCount) {
    coinsEarned = coinsEarnedCount;
    FinishActionPressed();
}

void FinishedMenu::FinishActionPressed() {
    using Mechanics::Economics::CurrencyManager;
    using Mechanics::Economics::CurrencyTag;
    Mechanics::Economics::CurrencyWallet* coins =
        CurrencyManager::Instance() ? (*CurrencyManager::Instance())[CurrencyTag::Coin] : nullptr;
    if (!coins) {
        Engine::Log::Error("FinishedMenu: no coin wallet to credit " + std::to_string(coinsEarned) + " coins to");
        return;
    }
    coins->AddValue(static_cast<float>(coinsEarned));
}

} // namespace Game::UI::Menu

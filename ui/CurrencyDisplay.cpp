/*
 * Shows the coin balance as text, on a counter, or both, and follows the wallet while enabled.
 * Enabling subscribes and fills in the current amount; later changes arrive through the wallet's
 * event. The wallet is remembered, so that disabling unsubscribes from the very one that was
 * followed.
 */
#include "ui/CurrencyDisplay.h"

#include "economy/Economics/CurrencyManager.h"
#include "platform/engine/Log.h"
#include "platform/services/NumberCulture.h"

#include <cmath>
#include <limits>

namespace Game::UI {
namespace {

/// Toward zero, held to the 32-bit range (not a number: 0).
int TruncateToInt(float value) {
    // Converting a NaN or an out-of-range value to int is undefined in C++, so these are handled
    // before the cast: 12.9 gives 12, -12.9 gives -12, and 3e9 gives 2147483647.
    if (std::isnan(value)) {
        return 0;
    }
    // A double holds both int limits exactly, which a float does not.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(truncated);
}

} // namespace

void CurrencyDisplay::OnEnabled() {
    using Mechanics::Economics::CurrencyManager;
    Mechanics::Economics::CurrencyWallet* coins =
        CurrencyManager::Instance() ? (*CurrencyManager::Instance())[Mechanics::Economics::CurrencyTag::Coin] : nullptr;
    if (!coins) {
        Engine::Log::Error("CurrencyDisplay: no coin wallet to show");
        // Nothing is followed in this case, so OnDisabled has nothing to undo.
        return;
    }
    coins->OnValueChanged.Subscribe<&CurrencyDisplay::CurrencyDisplay_OnValueChanged>(this);
    followed = coins;
    if (currencyAmountText) {
        currencyAmountText->text =
            Services::FormatFloat(coins->CurrencyValue(), Services::NumberCulture::OfScreen(*this));
    }
    if (counter) {
        counter->SetValueNoUpdate(TruncateToInt(coins->CurrencyValue()));
    }
}

void CurrencyDisplay::OnDisabled() {
    if (followed) {
        followed->OnValueChanged.Unsubscribe<&CurrencyDisplay::CurrencyDisplay_OnValueChanged>(this);
    }
    followed.Reset();
}

void CurrencyDisplay::CurrencyDisplay_OnValueChanged(Mechanics::Economics::CurrencyWallet&, float e) {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Currency value Changed");
    // On a change the counter goes first, and the text is written here only when there is no
    // counter.
    if (counter) {
        counter->SetValue(TruncateToInt(e));
    } else if (currencyAmountText) {
        currencyAmountText->text = Services::FormatFloat(e, Services::NumberCulture::OfScreen(*this));
    }
}

} // namespace Game::UI

/*
 * Loads the balance at creation and sends every later change through SetCurrencyValue, which
 * checks the candidate, keeps it, stores it and then raises the event. AddValue, SubstractValue
 * and InitValue only work out the candidate, so a refused one leaves balance, store and listeners
 * untouched.
 */
#include "economy/Economics/CurrencyWallet.h"

#include "economy/DataStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

#include <cmath>

namespace Game::Mechanics::Economics {

bool CurrencyWallet::IsPossibleBalance(float value) {
    // The bound is inclusive: 1e9 and -1e9 pass, infinity and NaN do not.
    return std::isfinite(value) && std::fabs(value) <= kLargestBalance;
}

void CurrencyWallet::OnCreated() {
    const float stored = DataStorage::GetFloat(key);
    if (!IsPossibleBalance(stored)) {
        // A balance like this was never earned (a file edited by hand, a
        // bit flipped); kept, NaN would swallow every later earning.
        Engine::Log::Error(Engine::Format("The balance under \"%s\" is impossible (%g): the wallet starts from 0",
                                          key.c_str(), static_cast<double>(stored)));
        // Only the memory is reset; the impossible value stays in the store until the next
        // accepted change overwrites it.
        currencyValue = 0.0f;
        return;
    }
    currencyValue = stored;
}

void CurrencyWallet::AddValue(float value) {
    SetCurrencyValue(currencyValue + value);
}

void CurrencyWallet::SubstractValue(float value) {
    SetCurrencyValue(currencyValue - value);
}

bool CurrencyWallet::CanSubstractValue(float value) const {
    return value <= currencyValue;
}

void CurrencyWallet::InitValue(float value) {
    SetCurrencyValue(value);
}

void CurrencyWallet::SetCurrencyValue(float value) {
    if (!IsPossibleBalance(value)) {
        Engine::Log::Error(Engine::Format("The balance under \"%s\" cannot become %g: it stays %g", key.c_str(),
                                          static_cast<double>(value), static_cast<double>(currencyValue)));
        return;
    }
    currencyValue = value;
    DataStorage::SetFloat(key, currencyValue);
    // Raised last, so a listener that reads CurrencyValue finds the new balance already in place.
    OnValueChanged.Raise(*this, currencyValue);
}

} // namespace Game::Mechanics::Economics

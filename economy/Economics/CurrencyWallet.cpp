#include "economy/Economics/CurrencyWallet.h"

#include "economy/DataStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

#include <cmath>

namespace Game::Mechanics::Economics {

std::optional<float> CurrencyWallet::HeldExactly(double value) {
    if (!(std::fabs(value) <= static_cast<double>(kLargestBalance))) {
        return std::nullopt; // beyond the limit, infinite or no number
    }
    const auto held = static_cast<float>(value);
    return static_cast<double>(held) == value ? std::optional<float>(held) : std::nullopt;
}

void CurrencyWallet::OnCreated() {
    const float stored = DataStorage::GetFloat(key);
    if (!HeldExactly(stored)) {
        // A balance like this was never earned (a file edited by hand, a
        // bit flipped); kept, NaN would swallow every later earning.
        Engine::Log::Error(Engine::Format("The balance under \"%s\" is impossible (%.9g): the wallet starts from 0",
                                          key.c_str(), static_cast<double>(stored)));
        currencyValue = 0.0f;
        return;
    }
    currencyValue = stored;
}

void CurrencyWallet::AddValue(float value) {
    // Two floats add up exactly in a double, but for a tiny part added to a
    // large balance: that loss is refused like any other rounding.
    const double sum = static_cast<double>(currencyValue) + static_cast<double>(value);
    SetCurrencyValue(sum, sum - static_cast<double>(currencyValue) == static_cast<double>(value));
}

void CurrencyWallet::SubstractValue(float value) {
    AddValue(-value);
}

bool CurrencyWallet::CanSubstractValue(float value) const {
    return value <= currencyValue;
}

void CurrencyWallet::InitValue(float value) {
    SetCurrencyValue(value);
}

void CurrencyWallet::SetCurrencyValue(double value, bool exact) {
    const std::optional<float> held = exact ? HeldExactly(value) : std::nullopt;
    if (!held) {
        Engine::Log::Error(Engine::Format("The balance under \"%s\" cannot become %.17g: it stays %.9g", key.c_str(),
                                          value, static_cast<double>(currencyValue)));
        return;
    }
    currencyValue = *held;
    // What the handlers keep of the change (the account's mark of coins the
    // cloud has not heard of yet) reaches the disk in the balance's own
    // write: a crash between two writes would leave a balance unmarked.
    const DataStorage::Together together;
    DataStorage::SetFloat(key, currencyValue);
    OnValueChanged.Raise(*this, currencyValue);
}

} // namespace Game::Mechanics::Economics

#include "economy/Economics/CurrencyWallet.h"

#include "economy/DataStorage.h"

namespace Game::Mechanics::Economics {

void CurrencyWallet::OnCreated() {
    currencyValue = DataStorage::GetFloat(key);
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
    currencyValue = value;
    DataStorage::SetFloat(key, currencyValue);
    OnValueChanged.Raise(*this, currencyValue);
}

} // namespace Game::Mechanics::Economics

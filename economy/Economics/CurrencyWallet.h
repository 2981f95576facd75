#pragma once

#include "economy/Economics/CurrencyTag.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <string>

namespace Game::Mechanics::Economics {

/// One currency's balance, kept in the preferences store under `key`.
///
/// Every change writes the store at once and then tells every listener,
/// synchronously, even when the value did not change; loading at creation
/// writes nothing and tells no one. The balance is a plain float (whole
/// coins are exact up to 16,777,216), always finite and at most
/// kLargestBalance either side of 0: an impossible stored balance loads as
/// 0, and a change that would make one is refused, each with an error line.
class CurrencyWallet final : public Engine::Component {
public:
    static constexpr float kLargestBalance = 1e9f;
    static bool IsPossibleBalance(float value);

    // Authored.
    std::string key;
    Game::Mechanics::Economics::CurrencyTag currencyTag = Game::Mechanics::Economics::CurrencyTag::Coin;

    /// Raised after every change with the wallet and the new balance.
    Engine::Event<CurrencyWallet&, float> OnValueChanged;

    Game::Mechanics::Economics::CurrencyTag CurrencyTag() const { return currencyTag; }
    float CurrencyValue() const { return currencyValue; }

    void AddValue(float value);
    /// No lower bound and no check: the balance may go below 0.
    void SubstractValue(float value);
    /// Whether `value` is at most the balance (false when either is not a number).
    bool CanSubstractValue(float value) const;
    /// Sets the balance outright (the cloud's balance after a sign-in); a
    /// change like any other.
    void InitValue(float value);

protected:
    void OnCreated() override;

private:
    void SetCurrencyValue(float value);

    float currencyValue = 0.0f;
};

} // namespace Game::Mechanics::Economics

#pragma once

#include "economy/Economics/CurrencyTag.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>

namespace Game::Mechanics::Economics {

/// One currency's balance, kept in the preferences store under `key`.
///
/// Every change writes the store at once and then tells every listener,
/// synchronously, even when the value did not change; loading at creation
/// writes nothing and tells no one. The balance is a plain float, and every
/// balance the wallet takes is held exactly: finite, at most
/// kLargestBalance either side of 0 (up to there a float holds every whole
/// number) and a number a float holds as it is. A stored balance that is
/// not loads as 0, and a change that would make one is refused, each with
/// an error line.
class CurrencyWallet final : public Engine::Component {
public:
    static constexpr float kLargestBalance = 16777216.0f; // 2^24
    /// `value` as the wallet holds it, or nothing when it cannot be held
    /// exactly (checked before any rounding to a float).
    static std::optional<float> HeldExactly(double value);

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
    /// `value`: the new balance before any rounding to a float; `exact`:
    /// whether working it out lost nothing.
    void SetCurrencyValue(double value, bool exact = true);

    float currencyValue = 0.0f;
};

} // namespace Game::Mechanics::Economics

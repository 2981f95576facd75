#pragma once

#include <string>

namespace Game::Accounts {

/// The mark that a user's cloud balance misses a change of the coins here:
/// the user's id under UNSENT_COINS_OF in the preferences. It is set with
/// the change, before its upload waits, and durably, so that a quit or a
/// kill within the wait does not leave the change behind; it goes only once
/// the cloud holds the very balance here and no write still on its way can
/// land after it.
class UnsentCoins {
public:
    static constexpr const char* UNSENT_COINS_OF = "unsentCoinsOf";

    /// Whether the cloud balance of `userId` misses a change made here.
    bool Of(const std::string& userId) const;
    /// The coins changed while `userId` was signed in.
    void Mark(const std::string& userId);
    /// The profile went, and what it missed with it.
    void Forget();

    /// A write of the profile left.
    void Sent() { ++writesInFlight_; }
    /// A write of the profile of `userId` was answered; `landedTheBalanceHere`:
    /// it succeeded and wrote the balance the wallet holds now.
    void Answered(const std::string& userId, bool landedTheBalanceHere);

private:
    /// Writes sent and not answered yet: a balance is known to be the
    /// cloud's only once no other write can still land after it.
    int writesInFlight_ = 0;
};

} // namespace Game::Accounts

#pragma once

#include "economy/DataStorage.h"
#include "tests/accounts/support/AccountsFixture.h"

#include <string>
#include <vector>

namespace Testing {

/// The account manager with the cloud profile's view of it: the requests
/// written, and the unsent-coins mark.
class CloudProfileFixture : public AccountsFixture {
protected:
    /// Signed in as "u1" from an earlier run: the flag is 1, the service
    /// still knows the user.
    void StartSignedIn() {
        SetFlag(1);
        cloud.SetCurrentUser(FakeCloud::MakeUser("u1"));
        Start();
    }

    /// Whose cloud balance misses a change of the coins here ("": nobody's).
    static std::string Unsent() { return Game::Mechanics::DataStorage::GetString(AuthManager::UNSENT_COINS_OF); }
    /// What a run that ended before its upload left: `coins` here, a change
    /// of them not in the cloud of `unsentOf`.
    static void LeftByAnEarlierRun(float coins, const std::string& unsentOf) {
        Game::Mechanics::DataStorage::SetFloat(kCoinKey, coins);
        Game::Mechanics::DataStorage::SetString(AuthManager::UNSENT_COINS_OF, unsentOf);
    }

    std::vector<std::string> Writes() const {
        std::vector<std::string> writes;
        for (const auto* request : cloud.RequestsOf(FakeCloud::Request::Kind::Set)) {
            writes.push_back(request->path + " = " + request->value.dump());
        }
        return writes;
    }
};

} // namespace Testing

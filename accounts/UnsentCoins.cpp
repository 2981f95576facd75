/*
 * Keeps one user id in the preferences as the mark, while an in-memory count of writes decides
 * when it may go.
 */
#include "accounts/UnsentCoins.h"

#include "economy/DataStorage.h"

namespace Game::Accounts {

using Mechanics::DataStorage;

bool UnsentCoins::Of(const std::string& userId) const {
    return DataStorage::GetString(UNSENT_COINS_OF) == userId;
}

void UnsentCoins::Mark(const std::string& userId) {
    if (!Of(userId)) {
        DataStorage::SetString(UNSENT_COINS_OF, userId);
    }
}

void UnsentCoins::Forget() {
    DataStorage::DeleteKey(UNSENT_COINS_OF);
}

void UnsentCoins::Answered(const std::string& userId, bool landedTheBalanceHere) {
    // Failed writes count down too; with two in flight, the first answer leaves 1 and the mark
    // stays.
    --writesInFlight_;
    if (landedTheBalanceHere && writesInFlight_ == 0 && Of(userId)) {
        DataStorage::DeleteKey(UNSENT_COINS_OF);
    }
}

} // namespace Game::Accounts

/*
 * Holds no state: PendingPlay decides whether there is anything to credit.
 */
#include "economy/History/UnfinishedPlayCredit.h"

#include "economy/History/PendingPlay.h"

namespace Game::Mechanics::History {

void UnfinishedPlayCredit::OnFirstFrame() {
    PendingPlay::CreditLeftover();
}

} // namespace Game::Mechanics::History

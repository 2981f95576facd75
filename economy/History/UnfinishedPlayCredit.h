#pragma once

#include "platform/engine/Component.h"

namespace Game::Mechanics::History {

/// At the start of a run, credits the play the last game left unfinished
/// (PendingPlay::CreditLeftover). It waits for the first frame, so that
/// every listener of the wallet (the cloud's upload) is there to see the
/// change; on the wallet's kept object, it does so once a run.
class UnfinishedPlayCredit final : public Engine::Component {
protected:
    void OnFirstFrame() override;
};

} // namespace Game::Mechanics::History

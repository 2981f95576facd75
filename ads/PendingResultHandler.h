#pragma once

#include "ads/AdsResultData.h"

#include <utility>

namespace Ads {

/// The result handler of the show in progress, which receives at most one
/// result.
class PendingResultHandler {
public:
    /// Replaces any earlier handler without calling it.
    void Set(AdsResultHandler handler) { handler_ = std::move(handler); }
    void Clear() { handler_ = nullptr; }
    bool IsPending() const { return static_cast<bool>(handler_); }

    /// Calls the pending handler, if any, with `result`. The handler is taken
    /// out before it is called, so a handler that asks for the next show
    /// leaves that show's handler pending.
    void Send(const AdsResultData& result) {
        if (!handler_) {
            return;
        }
        const AdsResultHandler handler = std::exchange(handler_, nullptr);
        handler(result);
    }

private:
    AdsResultHandler handler_;
};

} // namespace Ads

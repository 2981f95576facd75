#pragma once

#include "tests/support/FakeRealtimeDatabase.h"
#include "tests/support/LoopbackServer.h"

#include <atomic>
#include <string>

namespace Testing {

/// Firebase's token service on 127.0.0.1, for one user: a refresh with
/// the user's refresh token gives a fresh ID token (an unsigned JWT the
/// fake database takes); any other refresh token is TOKEN_EXPIRED.
class FakeTokenService {
public:
    FakeTokenService(std::string userId, std::string refreshToken);

    /// As the settings' "tokenUrl".
    std::string Url() const { return server_.BaseUrl(); }
    int Port() const { return server_.Port(); }
    int Refreshes() const { return refreshes_; }

private:
    std::string userId_;
    std::string refreshToken_;
    LoopbackServer server_;
    std::atomic<int> refreshes_{0};
};

} // namespace Testing

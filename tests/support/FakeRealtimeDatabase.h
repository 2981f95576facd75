#pragma once

#include "tests/support/LoopbackServer.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Testing {

/// A Realtime Database on 127.0.0.1 that speaks the REST protocol: `GET`,
/// `PUT` and `DELETE` of `/<path>.json?auth=<ID token>`, absent values
/// null, errors as {"error": "..."}. Its one rule is the usual one: a user
/// reads and writes only below users/<own id>, the id taken from the ID
/// token (an unsigned JWT, as the Auth emulator issues, with "user_id" and
/// "exp"). Anything else is 401 "Permission denied".
class FakeRealtimeDatabase {
public:
    struct Fault {
        int status = 500;
        std::string body = R"({"error":"Internal server error"})";
        std::chrono::milliseconds delay{0};
    };
    struct Call {
        std::string method;
        std::string path;
        std::string idToken;
    };

    FakeRealtimeDatabase();
    ~FakeRealtimeDatabase();

    /// The database's address, as the settings' "databaseUrl".
    std::string Url() const { return server_.BaseUrl(); }
    int Port() const { return server_.Port(); }

    /// The value at "a/b/c" (null when absent).
    nlohmann::json ValueAt(const std::string& path) const;
    void SetValueAt(const std::string& path, const nlohmann::json& value);

    /// The next request is answered with `fault` instead (after its delay).
    void FailNext(Fault fault);
    /// Requests signed with `idToken` are turned down with 401 from now on.
    void RevokeToken(const std::string& idToken);
    std::vector<Call> Calls() const;

private:
    LoopbackServer server_;
    mutable std::mutex mutex_;
    nlohmann::json root_ = nullptr;
    std::deque<Fault> faults_;
    std::set<std::string> revoked_;
    std::vector<Call> calls_;
};

/// A JWT of `claims` without a signature ("alg": "none"), as the Auth
/// emulator issues and takes them.
std::string UnsignedJwt(const nlohmann::json& claims);

/// An ID token shaped like the Auth emulator's: an unsigned JWT for
/// `userId`, expiring `lifetime` from now.
std::string UnsignedIdToken(const std::string& userId, std::chrono::seconds lifetime = std::chrono::hours(1));

} // namespace Testing

/*
 * Keeps one JSON tree in memory and serves it over HTTP. A single handler takes all three methods:
 * it logs the call, spends a queued fault if there is one, matches the token's user with the path,
 * and then reads through Find or writes through Put. ValueAt and SetValueAt reach the same tree
 * without faults or user check. One mutex guards the tree, the faults, the revoked tokens and the
 * log.
 */
#include "tests/support/FakeRealtimeDatabase.h"

#include "platform/http/Encoding.h"

#include <atomic>
#include <httplib.h>
#include <thread>

namespace Testing {
namespace {

using nlohmann::json;

// Empty segments are dropped: "/users//u1/" gives "users" and "u1", and "" gives none, which
// stands for the root.
std::vector<std::string> SegmentsOf(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) {
            segments.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return segments;
}

// The pointer leads into `root`, so it holds only while the tree is unchanged; callers keep the
// lock until they have copied or dumped the value. Only objects are entered, so a path through an
// array or a plain value finds nothing.
const json* Find(const json& root, const std::vector<std::string>& segments) {
    const json* node = &root;
    for (const std::string& segment : segments) {
        if (!node->is_object() || !node->contains(segment)) {
            return nullptr;
        }
        node = &node->at(segment);
    }
    return node;
}

/// Puts `value` at the path; null removes it and, as the database does,
/// every parent left empty.
void Put(json& root, const std::vector<std::string>& segments, const json& value) {
    if (segments.empty()) {
        root = value;
        return;
    }
    // A plain value in the way gives place to an object, but a removal below it leaves it alone.
    if (!root.is_object()) {
        if (value.is_null()) {
            return;
        }
        root = json::object();
    }
    const std::vector<std::string> rest(segments.begin() + 1, segments.end());
    // Indexing creates a missing child as null; the check after the recursion takes it out again
    // if nothing was put there. Removing a/b/c from {"a":{"b":{"c":1}}} erases c, which turns b to
    // null, so a loses b and turns to null, and the root ends as null.
    json& child = root[segments.front()];
    Put(child, rest, value);
    if (child.is_null() || (child.is_object() && child.empty())) {
        root.erase(segments.front());
    }
    if (root.empty()) {
        root = nullptr;
    }
}

/// The user the token names, when it is a live unsigned JWT.
std::string UserOf(const std::string& token) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so names
    // no user.
    const json claims = json::parse(Services::Http::JwtClaimsText(token), nullptr, false);
    if (!claims.is_object() || !claims.contains("user_id") || !claims.contains("exp")) {
        return {};
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // A token whose "exp" equals the current second has already expired.
    return claims["exp"].get<long long>() > now.count() ? claims["user_id"].get<std::string>() : std::string();
}

} // namespace

FakeRealtimeDatabase::FakeRealtimeDatabase() {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.matches[1].str();
        const std::string token = request.get_param_value("auth");
        Fault fault;
        bool faulty = false;
        {
            // Logged before any decision, so failed and refused requests show up in Calls() too.
            // The lock ends with this block: a delayed fault must not hold up other requests or
            // the test.
            const std::lock_guard lock(mutex_);
            calls_.push_back({request.method, path, token});
            if (!faults_.empty()) {
                fault = faults_.front();
                faults_.pop_front();
                faulty = true;
            }
        }
        if (faulty) {
            std::this_thread::sleep_for(fault.delay);
            response.status = fault.status;
            response.set_content(fault.body, "application/json");
            return;
        }
        const std::vector<std::string> segments = SegmentsOf(path);
        const std::lock_guard lock(mutex_);
        // A revoked token counts as one without a user and gets the same 401 as an expired one.
        const std::string user = revoked_.count(token) ? std::string() : UserOf(token);
        // For user u1, "users/u1" and anything below it pass; "users" alone is too short.
        if (user.empty() || segments.size() < 2 || segments[0] != "users" || segments[1] != user) {
            response.status = 401;
            response.set_content(R"({"error":"Permission denied"})", "application/json");
            return;
        }
        if (request.method == "GET") {
            const json* node = Find(root_, segments);
            response.set_content(node ? node->dump() : "null", "application/json");
            return;
        }
        // A DELETE becomes a write of null, which Put treats as a removal.
        const json value = request.method == "PUT" ? json::parse(request.body, nullptr, false) : json(nullptr);
        if (value.is_discarded()) {
            response.status = 400;
            response.set_content(R"({"error":"Invalid data; couldn't parse JSON object."})", "application/json");
            return;
        }
        Put(root_, segments, value);
        response.set_content(value.dump(), "application/json");
    };
    // The group captures the path without the leading slash and the ".json" ending; the handler
    // reads it as matches[1].
    server_.Routes().Get(R"(/(.*)\.json)", serve).Put(R"(/(.*)\.json)", serve).Delete(R"(/(.*)\.json)", serve);
    server_.Start();
}

FakeRealtimeDatabase::~FakeRealtimeDatabase() {
    // server_ is declared first and so destroyed last, after the tree and mutex its handler uses;
    // hence the explicit stop before the members go.
    server_.Stop();
}

json FakeRealtimeDatabase::ValueAt(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const json* node = Find(root_, SegmentsOf(path));
    return node ? *node : json(nullptr);
}

void FakeRealtimeDatabase::SetValueAt(const std::string& path, const json& value) {
    const std::lock_guard lock(mutex_);
    Put(root_, SegmentsOf(path), value);
}

void FakeRealtimeDatabase::FailNext(Fault fault) {
    const std::lock_guard lock(mutex_);
    // Faults queue up: two calls spoil the next two requests, in that order.
    faults_.push_back(std::move(fault));
}

void FakeRealtimeDatabase::RevokeToken(const std::string& idToken) {
    const std::lock_guard lock(mutex_);
    // Matched by the token's exact text, so another token of the same user still works.
    revoked_.insert(idToken);
}

std::vector<FakeRealtimeDatabase::Call> FakeRealtimeDatabase::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::string UnsignedJwt(const json& claims) {
    const auto part = [](const json& value) {
        const std::string text = value.dump();
        return Services::Http::Base64UrlEncode(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    // The closing dot leaves the third part, the signature, empty.
    return part({{"alg", "none"}, {"typ", "JWT"}}) + "." + part(claims) + ".";
}

std::string UnsignedIdToken(const std::string& userId, std::chrono::seconds lifetime) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // A fresh "iat" each time, so two tokens for one user differ.
    static std::atomic<int> issued{0};
    // Tokens made within one second share "iat"; the rising "n" keeps their text different, so
    // revoking one spares the other. A negative lifetime gives a token that has already expired.
    return UnsignedJwt({{"user_id", userId},
                        {"sub", userId},
                        {"iat", now.count()},
                        {"n", ++issued},
                        {"exp", (now + lifetime).count()}});
}

} // namespace Testing

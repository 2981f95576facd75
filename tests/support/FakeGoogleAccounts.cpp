/*
 * Plays both ends of an OAuth code flow on one loopback server. The authorization handler checks
 * the query, stores it whole under a new code and redirects with that code; the token handler
 * finds the stored query again, compares the exchange with it and answers with tokens. One mutex
 * guards the answer, the codes, the counter and the token lists that the handlers and the
 * accessors share.
 */
#include "tests/support/FakeGoogleAccounts.h"

#include "platform/http/Encoding.h"
#include "tests/support/FakeRealtimeDatabase.h"

#include <chrono>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

namespace Testing {
namespace {

using nlohmann::json;

// The raw digest bytes are encoded, not their hex text, so the result compares directly with the
// code_challenge of the authorization.
std::string S256(const std::string& verifier) {
    std::uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    return Services::Http::Base64UrlEncode(std::span<const std::uint8_t>(digest, sizeof(digest)));
}

void Refuse(httplib::Response& response, const char* error) {
    response.status = 400;
    response.set_content(json({{"error", error}, {"error_description", "refused by the test"}}).dump(),
                         "application/json");
}

} // namespace

FakeGoogleAccounts::FakeGoogleAccounts(std::string clientId) : clientId_(std::move(clientId)) {
    server_.Routes().Get("/o/oauth2/v2/auth", [this](const httplib::Request& request, httplib::Response& response) {
        // Indexing this copy with a name the request lacks gives an empty string, which the checks
        // below turn down.
        std::map<std::string, std::string> query(request.params.begin(), request.params.end());
        const std::lock_guard lock(mutex_);
        const std::string redirect = query["redirect_uri"];
        const bool loopback = redirect.rfind("http://127.0.0.1:", 0) == 0;
        if (query["client_id"] != clientId_ || query["response_type"] != "code" || !loopback ||
            query["code_challenge_method"] != "S256" || query["code_challenge"].empty() ||
            query["scope"].find("openid") == std::string::npos) {
            // Answered on the page itself and not by a redirect, since the redirect address may be
            // the very thing that is wrong.
            response.status = 400;
            response.set_content("Error 400: invalid_request", "text/plain");
            return;
        }
        const std::string state = Services::Http::PercentEncode(query["state"]);
        if (answer_ == Answer::Deny) {
            response.set_redirect(redirect + "/?error=access_denied&state=" + state);
            return;
        }
        // Exchanged codes leave codes_, so the number can repeat: issue one, exchange it, and the
        // next is number 1 again. The clock ticks keep the two apart.
        const std::string code = "4/fake-code-" + std::to_string(codes_.size() + 1) + "-" +
                                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
        // The token handler needs redirect_uri, code_challenge and scope from this query later.
        codes_[code] = query;
        secrets_.push_back(code);
        response.set_redirect(redirect + "/?state=" + state + "&code=" + Services::Http::PercentEncode(code) +
                              "&scope=" + Services::Http::PercentEncode(query["scope"]) + "&authuser=0");
    });
    server_.Routes().Post("/token", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        const auto issued = codes_.find(request.get_param_value("code"));
        if (request.get_param_value("grant_type") != "authorization_code" || issued == codes_.end()) {
            Refuse(response, "invalid_grant");
            return;
        }
        // Copied because the erase destroys the stored entry. The erase comes before the remaining
        // checks, so an exchange with a wrong verifier also uses up the code.
        auto authorization = issued->second;
        codes_.erase(issued); // a code works once
        if (request.get_param_value("client_id") != clientId_ ||
            request.get_param_value("redirect_uri") != authorization["redirect_uri"] ||
            S256(request.get_param_value("code_verifier")) != authorization["code_challenge"]) {
            Refuse(response, "invalid_grant");
            return;
        }
        // Refused exchanges do not count. The number also makes each access token's text distinct.
        ++exchanges_;
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        json claims = {{"iss", "https://accounts.google.com"},
                       {"aud", clientId_},
                       {"sub", account_.subject},
                       {"iat", now},
                       {"exp", now + 3600}};
        // Scope "openid email" gives both e-mail claims; "openid" alone gives neither.
        if (authorization["scope"].find("email") != std::string::npos) {
            claims["email"] = account_.email;
            claims["email_verified"] = true;
        }
        claims["name"] = account_.name;
        const std::string idToken = UnsignedJwt(claims);
        const std::string accessToken = "ya29.fake-access-" + std::to_string(exchanges_);
        secrets_.push_back(idToken);
        secrets_.push_back(accessToken);
        response.set_content(json({{"access_token", accessToken},
                                   {"expires_in", 3599},
                                   {"id_token", idToken},
                                   {"scope", authorization["scope"]},
                                   {"token_type", "Bearer"}})
                                 .dump(),
                             "application/json");
    });
    server_.Routes().Post("/revoke", [this](const httplib::Request& request, httplib::Response&) {
        const std::lock_guard lock(mutex_);
        // Any token is recorded, issued here or not; the response stays untouched, which httplib
        // sends as 200.
        revoked_.push_back(request.get_param_value("token"));
    });
    // Comes last so that no request can arrive before its route is registered.
    server_.Start();
}

// Decides authorizations from the next request on; codes already issued can still be exchanged.
void FakeGoogleAccounts::SetAnswer(Answer answer) {
    const std::lock_guard lock(mutex_);
    answer_ = answer;
}

int FakeGoogleAccounts::Exchanges() const {
    const std::lock_guard lock(mutex_);
    return exchanges_;
}

// The copy is made under the lock, so the caller can go through it while handlers append.
std::vector<std::string> FakeGoogleAccounts::Secrets() const {
    const std::lock_guard lock(mutex_);
    return secrets_;
}

std::vector<std::string> FakeGoogleAccounts::Revoked() const {
    const std::lock_guard lock(mutex_);
    return revoked_;
}

} // namespace Testing

#pragma once

#include "tests/support/LoopbackServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Testing {

/// Google's authorization and token endpoints on 127.0.0.1, for the
/// installed-app flow. The authorization page "signs in" at once (or
/// refuses, as told) and sends the browser back to the loopback redirect
/// with a fresh code; the token endpoint takes that code once, only with
/// the PKCE verifier whose S256 digest the authorization carried, and
/// answers with an unsigned ID token (as the Auth emulator takes it) and
/// an access token.
class FakeGoogleAccounts {
public:
    struct Account {
        std::string subject = "google-user-1";
        std::string email = "cat@example.com";
        std::string name = "Tom Cat";
    };
    enum class Answer { SignIn, Deny };

    explicit FakeGoogleAccounts(std::string clientId);

    std::string AuthorizationUrl() const { return server_.BaseUrl() + "/o/oauth2/v2/auth"; }
    std::string TokenUrl() const { return server_.BaseUrl() + "/token"; }
    std::string RevokeUrl() const { return server_.BaseUrl() + "/revoke"; }

    void SetAnswer(Answer answer);

    /// How many codes were exchanged for tokens.
    int Exchanges() const;
    /// Every code, ID token and access token handed out.
    std::vector<std::string> Secrets() const;
    std::vector<std::string> Revoked() const;

private:
    std::string clientId_;
    LoopbackServer server_;
    mutable std::mutex mutex_;
    Account account_;
    Answer answer_ = Answer::SignIn;
    /// Code → the authorization it was issued for.
    std::map<std::string, std::map<std::string, std::string>> codes_;
    int exchanges_ = 0;
    std::vector<std::string> secrets_;
    std::vector<std::string> revoked_;
};

} // namespace Testing

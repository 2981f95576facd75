#pragma once

#include "platform/firebase/AuthAnswers.h"
#include "platform/firebase/FirebaseSettings.h"
#include "platform/firebase/RestError.h"
#include "platform/http/Transport.h"

#include <functional>
#include <string>

namespace Services::Firebase {

/// A token from an identity provider, to sign in to Firebase with.
struct IdpCredential {
    /// "google.com" or "apple.com".
    std::string providerId;
    /// The provider's ID token (Google) or identity token (Apple).
    std::string idToken;
    /// Apple's raw nonce, whose SHA-256 the identity token carries; empty for Google.
    std::string rawNonce;
};

/// Firebase Authentication's REST calls, one request each, no state:
/// sign-in with an identity provider's token, token refresh, account
/// lookup and deletion. Completions run on the main thread (the
/// transport's rule); a malformed success answer is a failure.
class AuthRestClient {
public:
    template <class T>
    using Completion = std::function<void(RestOutcome<T>)>;

    /// `transport` must outlive this client.
    AuthRestClient(Http::Transport& transport, FirebaseSettings settings);

    void SignInWithIdp(const IdpCredential& credential, Completion<SignedInAccount> done);
    void Refresh(const std::string& refreshToken, Completion<RefreshedTokens> done);
    void Lookup(const std::string& idToken, Completion<AccountProfile> done);
    void DeleteAccount(const std::string& idToken, Completion<Done> done);

private:
    Http::Request JsonCall(const std::string& method, const std::string& body) const;

    Http::Transport& transport_;
    FirebaseSettings settings_;
};

} // namespace Services::Firebase

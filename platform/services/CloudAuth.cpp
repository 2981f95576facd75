/*
 * Builds sign-in credentials through named factories, since the constructor is private, and gives
 * users a text form for the log.
 */
#include "platform/services/CloudAuth.h"

namespace Services {

std::string ToString(const CloudUserRef& user) {
    return user ? user->UserId : std::string();
}

// Leaves the raw nonce and authorization code empty; the access token is empty too unless given.
AuthCredential AuthCredential::Google(std::string idToken, std::string accessToken) {
    AuthCredential credential;
    credential.providerId_ = "google.com";
    credential.idToken_ = std::move(idToken);
    credential.accessToken_ = std::move(accessToken);
    return credential;
}

// Stores the provider id and tokens unchecked and leaves the access token empty. The nonce is kept
// raw, not hashed.
AuthCredential AuthCredential::OAuth(std::string providerId, std::string idToken, std::string rawNonce,
                                     std::string authorizationCode) {
    AuthCredential credential;
    credential.providerId_ = std::move(providerId);
    credential.idToken_ = std::move(idToken);
    credential.rawNonce_ = std::move(rawNonce);
    credential.authorizationCode_ = std::move(authorizationCode);
    return credential;
}

} // namespace Services

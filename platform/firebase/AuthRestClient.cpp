/*
 * Builds the requests for sign-in, refresh, lookup and deletion, hands them to the transport, and
 * passes each response through the matching reader before completing the caller. Account calls
 * share one JSON POST builder, while the refresh goes to the token address as a form. The response
 * handlers hold copies of the credentials they sent, so that the readers can keep them out of
 * error texts.
 */
#include "platform/firebase/AuthRestClient.h"

#include "platform/http/Encoding.h"

#include <nlohmann/json.hpp>

namespace Services::Firebase {

using nlohmann::json;

AuthRestClient::AuthRestClient(Http::Transport& transport, FirebaseSettings settings)
    : transport_(transport), settings_(std::move(settings)) {}

// The method name follows a colon in the path, so "lookup" gives authUrl +
// "/v1/accounts:lookup?key=...". The key is percent-encoded because it sits in the query.
Http::Request AuthRestClient::JsonCall(const std::string& method, const std::string& body) const {
    Http::Request request;
    request.method = Http::Method::Post;
    request.url = settings_.authUrl + "/v1/accounts:" + method + "?key=" + Http::PercentEncode(settings_.apiKey);
    request.headers.push_back({"Content-Type", "application/json"});
    request.body = body;
    request.timeout = settings_.timeout;
    return request;
}

void AuthRestClient::SignInWithIdp(const IdpCredential& credential, Completion<SignedInAccount> done) {
    Http::Fields assertion{{"id_token", credential.idToken}, {"providerId", credential.providerId}};
    // The nonce field is left out altogether when there is none, rather than sent empty.
    if (!credential.rawNonce.empty()) {
        assertion.emplace_back("nonce", credential.rawNonce);
    }
    // postBody is a form-encoded string carried inside the JSON, so the credential is encoded
    // twice: first as form fields, then as a JSON string by dump().
    const json body = {
        {"postBody", Http::EncodeFields(assertion)}, {"requestUri", "http://localhost"}, {"returnSecureToken", true}};
    transport_.Send(JsonCall("signInWithIdp", body.dump()),
                    [done = std::move(done), credential](const Http::Response& response) {
                        auto outcome = ReadSignInAnswer(response, {credential.idToken, credential.rawNonce});
                        // An answer may succeed without naming the provider; the one asked for
                        // fills the gap, so the account still says how the user signed in.
                        if (outcome.Ok() && outcome.value->providerId.empty()) {
                            outcome.value->providerId = credential.providerId;
                        }
                        done(std::move(outcome));
                    });
}

void AuthRestClient::Refresh(const std::string& refreshToken, Completion<RefreshedTokens> done) {
    transport_.Send(Http::FormPost(settings_.tokenUrl + "/v1/token?key=" + Http::PercentEncode(settings_.apiKey),
                                   {{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}},
                                   settings_.timeout),
                    [done = std::move(done), refreshToken](const Http::Response& response) {
                        done(ReadRefreshAnswer(response, {refreshToken}));
                    });
}

void AuthRestClient::Lookup(const std::string& idToken, Completion<AccountProfile> done) {
    const json body = {{"idToken", idToken}};
    transport_.Send(JsonCall("lookup", body.dump()), [done = std::move(done), idToken](const Http::Response& response) {
        done(ReadLookupAnswer(response, {idToken}));
    });
}

void AuthRestClient::DeleteAccount(const std::string& idToken, Completion<Done> done) {
    const json body = {{"idToken", idToken}};
    transport_.Send(JsonCall("delete", body.dump()), [done = std::move(done), idToken](const Http::Response& response) {
        done(ReadDeleteAnswer(response, {idToken}));
    });
}

} // namespace Services::Firebase

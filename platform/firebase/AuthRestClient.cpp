#include "platform/firebase/AuthRestClient.h"

#include "platform/http/Encoding.h"

#include <nlohmann/json.hpp>

namespace Services::Firebase {
namespace {

using nlohmann::json;

/// The answer's JSON object when the call succeeded, else the error.
std::optional<json> SuccessBody(const Http::Response& response, RestError& error,
                                std::initializer_list<std::string_view> secrets) {
    if (!response.Succeeded()) {
        error = ErrorOf(response, secrets);
        return std::nullopt;
    }
    json body = json::parse(response.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        error.status = response.status;
        error.message = "the answer is not a JSON object";
        return std::nullopt;
    }
    return body;
}

std::string TextAt(const json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// "expiresIn" is a number of seconds written as text; an hour when it is
/// missing or unreadable, the services' lifetime for ID tokens.
std::chrono::seconds LifetimeAt(const json& body, const char* key) {
    constexpr std::chrono::seconds kHour{3600};
    const std::string text = TextAt(body, key);
    try {
        const long long seconds = text.empty() ? kHour.count() : std::stoll(text);
        return seconds > 0 ? std::chrono::seconds(seconds) : kHour;
    } catch (const std::exception&) {
        return kHour;
    }
}

template <class T>
RestOutcome<T> Malformed(int status) {
    RestError error;
    error.status = status;
    error.message = "the answer lacks the user or the tokens";
    return RestOutcome<T>::Failed(error);
}

} // namespace

AuthRestClient::AuthRestClient(Http::Transport& transport, FirebaseSettings settings)
    : transport_(transport), settings_(std::move(settings)) {}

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
    if (!credential.rawNonce.empty()) {
        assertion.emplace_back("nonce", credential.rawNonce);
    }
    const json body = {
        {"postBody", Http::EncodeFields(assertion)}, {"requestUri", "http://localhost"}, {"returnSecureToken", true}};
    transport_.Send(JsonCall("signInWithIdp", body.dump()),
                    [done = std::move(done), credential](Http::Response response) {
                        RestError error;
                        const auto answer = SuccessBody(response, error, {credential.idToken, credential.rawNonce});
                        if (!answer) {
                            done(RestOutcome<SignedInAccount>::Failed(error));
                            return;
                        }
                        SignedInAccount account{TextAt(*answer, "localId"),      TextAt(*answer, "email"),
                                                TextAt(*answer, "displayName"),  TextAt(*answer, "providerId"),
                                                TextAt(*answer, "idToken"),      TextAt(*answer, "refreshToken"),
                                                LifetimeAt(*answer, "expiresIn")};
                        if (account.userId.empty() || account.idToken.empty() || account.refreshToken.empty()) {
                            done(Malformed<SignedInAccount>(response.status));
                            return;
                        }
                        if (account.providerId.empty()) {
                            account.providerId = credential.providerId;
                        }
                        done({std::move(account), {}});
                    });
}

void AuthRestClient::Refresh(const std::string& refreshToken, Completion<RefreshedTokens> done) {
    Http::Request request;
    request.method = Http::Method::Post;
    request.url = settings_.tokenUrl + "/v1/token?key=" + Http::PercentEncode(settings_.apiKey);
    request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    request.body = Http::EncodeFields({{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}});
    request.timeout = settings_.timeout;
    transport_.Send(std::move(request), [done = std::move(done), refreshToken](Http::Response response) {
        RestError error;
        const auto answer = SuccessBody(response, error, {refreshToken});
        if (!answer) {
            done(RestOutcome<RefreshedTokens>::Failed(error));
            return;
        }
        RefreshedTokens tokens{TextAt(*answer, "user_id"), TextAt(*answer, "id_token"),
                               TextAt(*answer, "refresh_token"), LifetimeAt(*answer, "expires_in")};
        if (tokens.userId.empty() || tokens.idToken.empty() || tokens.refreshToken.empty()) {
            done(Malformed<RefreshedTokens>(response.status));
            return;
        }
        done({std::move(tokens), {}});
    });
}

void AuthRestClient::Lookup(const std::string& idToken, Completion<AccountProfile> done) {
    const json body = {{"idToken", idToken}};
    transport_.Send(JsonCall("lookup", body.dump()), [done = std::move(done), idToken](Http::Response response) {
        RestError error;
        const auto answer = SuccessBody(response, error, {idToken});
        if (!answer) {
            done(RestOutcome<AccountProfile>::Failed(error));
            return;
        }
        const auto users = answer->find("users");
        if (users == answer->end() || !users->is_array() || users->empty() || !users->front().is_object()) {
            done(Malformed<AccountProfile>(response.status));
            return;
        }
        const json& user = users->front();
        AccountProfile profile{TextAt(user, "localId"), TextAt(user, "email"), TextAt(user, "displayName")};
        if (profile.userId.empty()) {
            done(Malformed<AccountProfile>(response.status));
            return;
        }
        done({std::move(profile), {}});
    });
}

void AuthRestClient::DeleteAccount(const std::string& idToken, Completion<Done> done) {
    const json body = {{"idToken", idToken}};
    transport_.Send(JsonCall("delete", body.dump()), [done = std::move(done), idToken](Http::Response response) {
        RestError error;
        if (!SuccessBody(response, error, {idToken})) {
            done(RestOutcome<Done>::Failed(error));
            return;
        }
        done({Done{}, {}});
    });
}

} // namespace Services::Firebase

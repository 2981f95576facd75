/*
 * Turns the HTTP responses of the account and token calls into typed outcomes. Each reader passes
 * the response through one shared gate, which yields either a JSON object or a filled error, then
 * picks out its fields and refuses the answer when a required one is empty. Fields such as the
 * email or display name may stay empty without failing the call. Nothing is kept between calls, so
 * the readers can run in any order.
 */
#include "platform/firebase/AuthAnswers.h"

#include "platform/services/JsonText.h"

#include <nlohmann/json.hpp>
#include <optional>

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
    // With exceptions turned off, a parse failure comes back as a discarded value, so bad input
    // takes the same path as a valid non-object such as an array.
    json body = json::parse(response.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        error.status = response.status;
        error.message = "the answer is not a JSON object";
        return std::nullopt;
    }
    return body;
}

/// "expiresIn" is a number of seconds written as text.
std::chrono::seconds LifetimeAt(const json& body, const char* key) {
    constexpr std::chrono::seconds kHour{3600};
    const std::string text = TextAt(body, key);
    try {
        // Text that does not begin with a number, or a number too large for long long, makes stoll
        // throw, and the catch below turns that into an hour.
        const long long seconds = text.empty() ? kHour.count() : std::stoll(text);
        // The upper bound is 24 hours, or 86400 seconds: "86400" is accepted as it is, while
        // "86401", "0" and "-5" each give 3600.
        const bool sane = seconds > 0 && seconds <= std::chrono::seconds(kLongestTokenLifetime).count();
        return sane ? std::chrono::seconds(seconds) : kHour;
    } catch (const std::exception&) {
        return kHour;
    }
}

template <class T>
RestOutcome<T> Malformed(int status) {
    RestError error;
    // The status is that of an answer that succeeded, so this error can carry a code such as 200;
    // callers must test the outcome, not the status.
    error.status = status;
    error.message = "the answer lacks the user or the tokens";
    return RestOutcome<T>::Failed(error);
}

} // namespace

RestOutcome<SignedInAccount> ReadSignInAnswer(const Http::Response& response,
                                              std::initializer_list<std::string_view> secrets) {
    RestError error;
    const auto answer = SuccessBody(response, error, secrets);
    if (!answer) {
        return RestOutcome<SignedInAccount>::Failed(error);
    }
    SignedInAccount account{TextAt(*answer, "localId"),      TextAt(*answer, "email"),
                            TextAt(*answer, "displayName"),  TextAt(*answer, "providerId"),
                            TextAt(*answer, "idToken"),      TextAt(*answer, "refreshToken"),
                            LifetimeAt(*answer, "expiresIn")};
    // A session needs all three: the user ID names the account, the ID token signs requests and
    // the refresh token renews it.
    if (account.userId.empty() || account.idToken.empty() || account.refreshToken.empty()) {
        return Malformed<SignedInAccount>(response.status);
    }
    return {std::move(account), {}};
}

RestOutcome<RefreshedTokens> ReadRefreshAnswer(const Http::Response& response,
                                               std::initializer_list<std::string_view> secrets) {
    RestError error;
    const auto answer = SuccessBody(response, error, secrets);
    if (!answer) {
        return RestOutcome<RefreshedTokens>::Failed(error);
    }
    // The token service spells its fields in snake case, unlike the sign-in answer.
    RefreshedTokens tokens{TextAt(*answer, "user_id"), TextAt(*answer, "id_token"), TextAt(*answer, "refresh_token"),
                           LifetimeAt(*answer, "expires_in")};
    if (tokens.userId.empty() || tokens.idToken.empty() || tokens.refreshToken.empty()) {
        return Malformed<RefreshedTokens>(response.status);
    }
    return {std::move(tokens), {}};
}

RestOutcome<AccountProfile> ReadLookupAnswer(const Http::Response& response,
                                             std::initializer_list<std::string_view> secrets) {
    RestError error;
    const auto answer = SuccessBody(response, error, secrets);
    if (!answer) {
        return RestOutcome<AccountProfile>::Failed(error);
    }
    const auto users = answer->find("users");
    // The order matters: front() on an empty array is undefined, so the array and its size are
    // checked before its first element is looked at.
    if (users == answer->end() || !users->is_array() || users->empty() || !users->front().is_object()) {
        return Malformed<AccountProfile>(response.status);
    }
    const json& user = users->front();
    AccountProfile profile{TextAt(user, "localId"), TextAt(user, "email"), TextAt(user, "displayName")};
    if (profile.userId.empty()) {
        return Malformed<AccountProfile>(response.status);
    }
    return {std::move(profile), {}};
}

RestOutcome<Done> ReadDeleteAnswer(const Http::Response& response, std::initializer_list<std::string_view> secrets) {
    RestError error;
    // No field is read here, so an empty object counts as success while an empty body fails.
    if (!SuccessBody(response, error, secrets)) {
        return RestOutcome<Done>::Failed(error);
    }
    return {Done{}, {}};
}

} // namespace Services::Firebase

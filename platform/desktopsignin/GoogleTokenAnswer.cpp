/*
 * Turns the token endpoint's HTTP response into tokens, or into a status with a message. The
 * checks run in stages: whether an answer came at all, its HTTP status, then the ID token's
 * claims; the first stage that breaks decides the status. JSON is parsed without exceptions, and
 * text that is not JSON fails the object checks instead.
 */
#include "platform/desktopsignin/GoogleTokenAnswer.h"

#include "platform/http/Encoding.h"
#include "platform/services/JsonText.h"

#include <nlohmann/json.hpp>

namespace Services::DesktopSignIn {
namespace {

using nlohmann::json;

GoogleTokenAnswer Failed(GoogleSignInStatus status, std::string message) {
    return {std::nullopt, status, std::move(message)};
}

/// Compared as numbers before any conversion: an "exp" beyond the clock's
/// range must not reach its arithmetic.
std::chrono::system_clock::time_point ExpiryOf(const json& claims, std::chrono::system_clock::time_point now) {
    using std::chrono::seconds;
    // With `now` at second 1,000,000 the limit is 1,086,400: an "exp" of 1,050,000 is taken as it
    // stands, while 2,000,000 gives way to an hour from `now`, 1,003,600.
    const seconds latest = std::chrono::duration_cast<seconds>(now.time_since_epoch()) + std::chrono::hours(24);
    const auto exp = claims.find("exp");
    if (exp != claims.end() && exp->is_number_integer()) {
        // An unsigned value too large for long long comes out negative here, so the test for `at >
        // 0` sends it to the one-hour fallback too.
        const long long at = exp->get<long long>();
        if (at > 0 && at <= latest.count()) {
            return std::chrono::system_clock::time_point(seconds(at));
        }
    }
    return now + std::chrono::hours(1);
}

} // namespace

GoogleTokenAnswer ReadTokenAnswer(const Http::Response& response, std::chrono::system_clock::time_point now) {
    if (!response.Answered()) {
        const auto status = response.failure == Http::Failure::TimedOut ? GoogleSignInStatus::Timeout
                                                                        : GoogleSignInStatus::NetworkError;
        return Failed(status, "Google's token endpoint did not answer: " + response.problem);
    }
    const json answer = json::parse(response.body, nullptr, false);
    if (!response.Succeeded()) {
        // {"error": "invalid_grant", "error_description": "..."}: the code
        // itself is never quoted back.
        const std::string error = answer.is_object() ? TextAt(answer, "error") : std::string();
        // An error body that is not a JSON object leaves `error` empty, and the message then names
        // the status, such as "HTTP status 502".
        return Failed(GoogleSignInStatus::Error,
                      "Google's token endpoint refused the code: " +
                          (error.empty() ? "HTTP status " + std::to_string(response.status) : error));
    }
    const std::string idToken = answer.is_object() ? TextAt(answer, "id_token") : std::string();
    const json claims = json::parse(Http::JwtClaimsText(idToken), nullptr, false);
    if (!claims.is_object() || TextAt(claims, "sub").empty()) {
        return Failed(GoogleSignInStatus::InvalidAccount, "Google's answer has no ID token");
    }
    GoogleTokens tokens{{TextAt(claims, "name"), TextAt(claims, "email"), TextAt(claims, "sub"), idToken},
                        ExpiryOf(claims, now),
                        TextAt(answer, "access_token")};
    // The status beside the tokens is a filler: FinishSignIn reads it only when there are no
    // tokens.
    return {std::move(tokens), GoogleSignInStatus::Error, {}};
}

} // namespace Services::DesktopSignIn

/*
 * Turns a failed HTTP exchange into one `RestError`. Without an answer it copies the transport's
 * reason; otherwise it digs the message out of the JSON body, takes the code from its start, and
 * then replaces a message that quotes a secret.
 */
#include "platform/firebase/RestError.h"

#include <nlohmann/json.hpp>

namespace Services::Firebase {
namespace {

/// "INVALID_IDP_RESPONSE : detail" begins with its code: the text before
/// the first space or colon, when it is upper case.
std::string CodeOf(std::string_view message) {
    // Without a separator `find_first_of` gives `npos`, which `min` brings down to the whole
    // length. "INVALID_IDP_RESPONSE : detail" is cut at 20; "Permission denied" leaves
    // "Permission", whose lower case letters make the result empty.
    const std::string_view code = message.substr(0, std::min(message.find_first_of(" :"), message.size()));
    const bool isCode =
        !code.empty() && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
    return isCode ? std::string(code) : std::string();
}

bool Quotes(std::string_view message, std::initializer_list<std::string_view> secrets) {
    for (const std::string_view secret : secrets) {
        // An empty secret is skipped, as it would be found in every message.
        if (!secret.empty() && message.find(secret) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

RestError ErrorOf(const Http::Response& response, std::initializer_list<std::string_view> secrets) {
    RestError error;
    if (!response.Answered()) {
        error.failure = response.failure;
        error.message = response.problem;
        return error;
    }
    error.status = response.status;
    // Parsing without exceptions: a body that is not JSON comes back discarded and leaves the
    // message empty.
    const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    if (!body.is_discarded() && body.is_object() && body.contains("error")) {
        const nlohmann::json& detail = body["error"];
        if (detail.is_string()) {
            error.message = detail.get<std::string>();
        } else if (detail.is_object() && detail.contains("message") && detail["message"].is_string()) {
            error.message = detail["message"].get<std::string>();
        }
    }
    // Taken before the message may be replaced, since the code is what replaces it.
    error.code = CodeOf(error.message);
    if (Quotes(error.message, secrets)) {
        error.message = error.code;
    }
    // Also catches a message cut down to an empty code, which then reads like "HTTP status 400".
    if (error.message.empty()) {
        error.message = "HTTP status " + std::to_string(response.status);
    }
    return error;
}

} // namespace Services::Firebase

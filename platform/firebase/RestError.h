#pragma once

#include "platform/http/Request.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Services::Firebase {

/// Why a call to a Firebase REST service failed.
struct RestError {
    /// No answer at all (the transport's reason), or Failure::None.
    Http::Failure failure = Http::Failure::None;
    /// The HTTP status of an answer that was an error; 0 without one.
    int status = 0;
    /// The service's code, e.g. "INVALID_IDP_RESPONSE" or "TOKEN_EXPIRED";
    /// empty when the answer carried none.
    std::string code;
    /// Text fit for the log: never a credential.
    std::string message;

    bool Unanswered() const { return failure != Http::Failure::None; }
};

/// The result of one call: a value, or why there is none.
template <class T>
struct RestOutcome {
    std::optional<T> value;
    RestError error;

    bool Ok() const { return value.has_value(); }
    static RestOutcome Failed(RestError why) { return {std::nullopt, std::move(why)}; }
};

/// The error an answer (or the lack of one) stands for. Authentication
/// answers {"error": {"code": 400, "message": "CODE : detail"}}; the
/// database {"error": "text"}, or an object like the former. Any
/// `secrets` the request carried are never quoted back: a message that
/// contains one is cut down to its code.
RestError ErrorOf(const Http::Response& response, std::initializer_list<std::string_view> secrets = {});

} // namespace Services::Firebase

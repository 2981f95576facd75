#pragma once

#include "platform/firebase/AuthAnswers.h"
#include "platform/firebase/RestError.h"
#include "platform/http/Request.h"

#include <nlohmann/json.hpp>

namespace Services::Firebase {

/// The value a database read found, from an answer that succeeded: any JSON
/// value (null for an absent one); a body that is not JSON fails.
RestOutcome<nlohmann::json> ReadDatabaseValue(const Http::Response& response);

/// Whether an answer that succeeded proves the write of `written`: the
/// database answers a write with the value it now holds, so any other body
/// (not JSON, another value) fails, and the game does not take the value
/// for the cloud's.
RestOutcome<Done> ReadWriteAnswer(const Http::Response& response, const nlohmann::json& written);

} // namespace Services::Firebase

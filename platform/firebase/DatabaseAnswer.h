#pragma once

#include "platform/firebase/RestError.h"
#include "platform/http/Request.h"

#include <nlohmann/json.hpp>

namespace Services::Firebase {

/// The value a database read found, from an answer that succeeded: any JSON
/// value (null for an absent one); a body that is not JSON fails.
RestOutcome<nlohmann::json> ReadDatabaseValue(const Http::Response& response);

} // namespace Services::Firebase

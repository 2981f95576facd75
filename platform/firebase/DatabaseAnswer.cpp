/*
 * Parses the body of a database read without throwing: scalars and null are values like any other,
 * while an empty or broken body becomes an error.
 */
#include "platform/firebase/DatabaseAnswer.h"

namespace Services::Firebase {

RestOutcome<nlohmann::json> ReadDatabaseValue(const Http::Response& response) {
    nlohmann::json value = nlohmann::json::parse(response.body, nullptr, false);
    if (value.is_discarded()) {
        RestError error;
        error.status = response.status;
        error.message = "the value read is not JSON";
        return RestOutcome<nlohmann::json>::Failed(error);
    }
    return {std::move(value), {}};
}

} // namespace Services::Firebase

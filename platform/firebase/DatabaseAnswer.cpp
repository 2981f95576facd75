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

RestOutcome<Done> ReadWriteAnswer(const Http::Response& response, const nlohmann::json& written) {
    const RestOutcome<nlohmann::json> held = ReadDatabaseValue(response);
    if (held.Ok() && *held.value == written) {
        return {Done{}, {}};
    }
    RestError error;
    error.status = response.status;
    error.message = "the answer to the write is not the value written";
    return RestOutcome<Done>::Failed(error);
}

} // namespace Services::Firebase

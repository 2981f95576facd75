// A value the Realtime Database answered a read with: never a crash, any
// JSON is a value (however deep), and anything else fails.
#include "platform/firebase/DatabaseAnswer.h"

#include "fuzz/FuzzResponse.h"
#include "fuzz/FuzzTarget.h"

POUNCE_FUZZ_TARGET(input) {
    Services::Http::Response response = Fuzz::ResponseOf(input);
    response.status = 200;
    const auto outcome = Services::Firebase::ReadDatabaseValue(response);
    Fuzz::Require(outcome.Ok() == nlohmann::json::accept(response.body), "a value exactly when the body is JSON");
    Fuzz::Require(outcome.Ok() || !outcome.error.message.empty(), "an error always says something");
}

// A value the Realtime Database answered a read with: never a crash, any
// JSON is a value (however deep), and anything else fails. The same body
// as the answer to a write proves the write only when it is the value.
#include "platform/firebase/DatabaseAnswer.h"

#include "fuzz/FuzzResponse.h"
#include "fuzz/FuzzTarget.h"

POUNCE_FUZZ_TARGET(input) {
    Services::Http::Response response = Fuzz::ResponseOf(input);
    response.status = 200;
    const auto outcome = Services::Firebase::ReadDatabaseValue(response);
    Fuzz::Require(outcome.Ok() == nlohmann::json::accept(response.body), "a value exactly when the body is JSON");
    Fuzz::Require(outcome.Ok() || !outcome.error.message.empty(), "an error always says something");
    const nlohmann::json written = 12.5;
    const auto write = Services::Firebase::ReadWriteAnswer(response, written);
    Fuzz::Require(write.Ok() == (outcome.Ok() && *outcome.value == written), "a write is done only by its own value");
}

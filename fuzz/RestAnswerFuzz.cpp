// The error answers of Firebase Authentication, its token service and the
// Realtime Database (any status, any body): never a crash, a code is only
// an upper-case word, and a credential of the request is never quoted back.
#include "platform/firebase/RestError.h"

#include "fuzz/FuzzTarget.h"

POUNCE_FUZZ_TARGET(input) {
    constexpr std::string_view kToken = "eyJhbGciOiJub25lIn0.fuzz-token";
    Services::Http::Response response;
    response.status = input.empty() ? 0 : 400 + static_cast<unsigned char>(input[0]) % 200;
    response.body = std::string(input.substr(input.empty() ? 0 : 1));
    const Services::Firebase::RestError error = Services::Firebase::ErrorOf(response, {kToken});
    Fuzz::Require(error.message.find(kToken) == std::string::npos, "no credential in the message");
    Fuzz::Require(error.code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos,
                  "a code is an upper-case word");
    Fuzz::Require(!error.message.empty(), "an error always says something");
}

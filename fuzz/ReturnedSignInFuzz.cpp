// What the page hands over of the address Google sent the browser back to
// (js/signin.js: {code, verifier, redirectUri} or {error}, as JSON): any
// text reads as a returned sign-in or none, never a crash.
#include "platform/web/ReturnedSignIn.h"

#include "fuzz/FuzzTarget.h"

#include <nlohmann/json.hpp>

POUNCE_FUZZ_TARGET(input) {
    const std::optional<Engine::Web::ReturnedSignIn> returned = Engine::Web::ReadReturnedSignIn(input);
    const nlohmann::json document = nlohmann::json::parse(input, nullptr, false);
    Fuzz::Require(returned.has_value() == document.is_object(), "only a JSON object is a returned sign-in");
    if (returned && !returned->code.empty()) {
        Fuzz::Require(document["code"].is_string() && document["code"].get<std::string>() == returned->code,
                      "the code is the one handed over");
    }
}

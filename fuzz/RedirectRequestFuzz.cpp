// What reaches the sign-in's loopback listener from anything on this
// machine: never a crash, and only GET / with the expected state is taken.
#include "platform/desktopsignin/RedirectRequest.h"

#include "fuzz/FuzzTarget.h"

POUNCE_FUZZ_TARGET(input) {
    constexpr std::string_view kState = "Jv0mQ3xY7_state-0123456789abcdefghijklmnop";
    const auto answer = Services::DesktopSignIn::ReadRedirect(input, kState);
    Fuzz::Require(answer.page != nullptr, "every request gets a page");
    if (!answer.redirect) {
        Fuzz::Require(answer.status != 200, "a request not taken is answered with an error");
        return;
    }
    Fuzz::Require(answer.status == 200, "a redirect taken is answered with OK");
    Fuzz::Require(input.starts_with("GET /?"), "only GET / is taken");
    Fuzz::Require(input.find(kState) != std::string_view::npos || input.find('%') != std::string_view::npos,
                  "only with the expected state");
    const bool hasCode = answer.redirect->kind == Services::DesktopSignIn::Redirect::Kind::Code;
    Fuzz::Require(!hasCode || !answer.redirect->code.empty(), "a code taken is not empty");
}

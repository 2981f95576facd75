// Google's answer to the code exchange of the desktop sign-in: never a
// crash; an account only with its id and ID token, an expiry no later than
// a day from now whatever "exp" says, and an error that always says something.
#include "platform/desktopsignin/GoogleTokenAnswer.h"

#include "fuzz/FuzzResponse.h"
#include "fuzz/FuzzTarget.h"

POUNCE_FUZZ_TARGET(input) {
    const Services::Http::Response response = Fuzz::ResponseOf(input);
    const auto now = std::chrono::system_clock::now();
    const auto answer = Services::DesktopSignIn::ReadTokenAnswer(response, now);
    if (!answer.tokens) {
        Fuzz::Require(!answer.message.empty(), "an error always says something");
        return;
    }
    Fuzz::Require(response.Succeeded(), "only a success gives tokens");
    Fuzz::Require(!answer.tokens->user.UserId.empty() && !answer.tokens->user.IdToken.empty(),
                  "an account with its id and ID token");
    Fuzz::Require(answer.tokens->idTokenExpires <= now + std::chrono::hours(24), "an expiry within a day");
}

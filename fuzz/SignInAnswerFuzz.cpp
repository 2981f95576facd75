// Firebase Authentication's answer to a sign-in with a provider's token:
// never a crash; a user is taken only with an id and both tokens, and a
// lifetime the session can add to its clock.
#include "fuzz/AuthAnswerFuzz.h"

POUNCE_FUZZ_TARGET(input) {
    const Services::Http::Response response = Fuzz::ResponseOf(input);
    const auto outcome = Services::Firebase::ReadSignInAnswer(response, {Fuzz::kRequestToken});
    Fuzz::RequireSoundOutcome(outcome, response);
    if (outcome.Ok()) {
        const auto& account = *outcome.value;
        Fuzz::Require(!account.userId.empty() && !account.idToken.empty() && !account.refreshToken.empty(),
                      "a user id and both tokens");
        Fuzz::RequireSaneLifetime(account.expiresIn);
    }
}

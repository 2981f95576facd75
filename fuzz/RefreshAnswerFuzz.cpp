// The token service's answer to a refresh: never a crash; fresh tokens are
// taken only with the user's id and both tokens, and a sane lifetime.
#include "fuzz/AuthAnswerFuzz.h"

POUNCE_FUZZ_TARGET(input) {
    const Services::Http::Response response = Fuzz::ResponseOf(input);
    const auto outcome = Services::Firebase::ReadRefreshAnswer(response, {Fuzz::kRequestToken});
    Fuzz::RequireSoundOutcome(outcome, response);
    if (outcome.Ok()) {
        const auto& tokens = *outcome.value;
        Fuzz::Require(!tokens.userId.empty() && !tokens.idToken.empty() && !tokens.refreshToken.empty(),
                      "a user id and both tokens");
        Fuzz::RequireSaneLifetime(tokens.expiresIn);
    }
}

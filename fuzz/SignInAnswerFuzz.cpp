// Firebase Authentication's answer to a sign-in with a provider's token:
// never a crash; a user is taken only with an id and both tokens, and a
// lifetime the session can add to its clock.
#include "fuzz/AuthAnswerFuzz.h"

POUNCE_FUZZ_TARGET(input) {
    const Services::Http::Response response = Fuzz::ResponseOf(input);
    Fuzz::RequireSoundTokens(Services::Firebase::ReadSignInAnswer(response, {Fuzz::kRequestToken}), response);
}

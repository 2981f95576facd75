// The token service's answer to a refresh: never a crash; fresh tokens are
// taken only with the user's id and both tokens, and a sane lifetime.
#include "fuzz/AuthAnswerFuzz.h"

POUNCE_FUZZ_TARGET(input) {
    const Services::Http::Response response = Fuzz::ResponseOf(input);
    Fuzz::RequireSoundTokens(Services::Firebase::ReadRefreshAnswer(response, {Fuzz::kRequestToken}), response);
}

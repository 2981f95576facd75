// Firebase Authentication's answer to an account lookup (and to a deletion,
// which only succeeds or fails): never a crash; a profile only with a user id.
#include "fuzz/AuthAnswerFuzz.h"

POUNCE_FUZZ_TARGET(input) {
    const Services::Http::Response response = Fuzz::ResponseOf(input);
    const auto profile = Services::Firebase::ReadLookupAnswer(response, {Fuzz::kRequestToken});
    Fuzz::RequireSoundOutcome(profile, response);
    Fuzz::Require(!profile.Ok() || !profile.value->userId.empty(), "a profile names its user");
    Fuzz::RequireSoundOutcome(Services::Firebase::ReadDeleteAnswer(response, {Fuzz::kRequestToken}), response);
}

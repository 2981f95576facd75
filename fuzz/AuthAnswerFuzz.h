#pragma once

// What every reader of an Authentication answer promises, whatever came.

#include "platform/firebase/AuthAnswers.h"

#include "fuzz/FuzzResponse.h"
#include "fuzz/FuzzTarget.h"

namespace Fuzz {

template <class T>
void RequireSoundOutcome(const Services::Firebase::RestOutcome<T>& outcome, const Services::Http::Response& response) {
    if (outcome.Ok()) {
        Require(response.Succeeded(), "only a success gives a value");
        return;
    }
    Require(!outcome.error.message.empty(), "an error always says something");
    Require(outcome.error.message.find(kRequestToken) == std::string::npos, "no credential in the message");
}

// A sign-in's or a refresh's tokens: taken only with the user's id, both
// tokens and a lifetime the session can add to its clock.
template <class Tokens>
void RequireSoundTokens(const Services::Firebase::RestOutcome<Tokens>& outcome,
                        const Services::Http::Response& response) {
    RequireSoundOutcome(outcome, response);
    if (outcome.Ok()) {
        const Tokens& tokens = *outcome.value;
        Require(!tokens.userId.empty() && !tokens.idToken.empty() && !tokens.refreshToken.empty(),
                "a user id and both tokens");
        Require(tokens.expiresIn.count() > 0 && tokens.expiresIn <= Services::Firebase::kLongestTokenLifetime,
                "a token lives a positive time of at most a day");
    }
}

} // namespace Fuzz

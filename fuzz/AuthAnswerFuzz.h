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

inline void RequireSaneLifetime(std::chrono::seconds lifetime) {
    Require(lifetime.count() > 0 && lifetime <= Services::Firebase::kLongestTokenLifetime,
            "a token lives a positive time of at most a day");
}

} // namespace Fuzz

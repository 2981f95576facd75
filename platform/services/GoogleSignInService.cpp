/*
 * Ties one configuration record to one default instance, and builds the log texts and ready-made
 * faults of sign-ins. The record can be swapped until DefaultInstance first makes the instance
 * from it; after that only the same record is accepted. The refusals build on each other:
 * NotSetUpSignIn uses RefusedSignIn, which wraps the result of GoogleSignInFault in a task that
 * has already faulted.
 */
#include "platform/services/GoogleSignInService.h"

namespace Services {
namespace {

const char* YesNo(bool value) {
    return value ? "true" : "false";
}

} // namespace

std::string ToString(const std::shared_ptr<GoogleSignInConfiguration>& configuration) {
    if (!configuration) {
        return {};
    }
    return "GoogleSignInConfiguration(WebClientId: " + configuration->WebClientId +
           ", RequestEmail: " + YesNo(configuration->RequestEmail) +
           ", RequestIdToken: " + YesNo(configuration->RequestIdToken) +
           ", UseGameSignIn: " + YesNo(configuration->UseGameSignIn) + ")";
}

const char* ToString(GoogleSignInStatus status) {
    switch (status) {
    case GoogleSignInStatus::DeveloperError:
        return "DeveloperError";
    case GoogleSignInStatus::NetworkError:
        return "NetworkError";
    case GoogleSignInStatus::Timeout:
        return "Timeout";
    case GoogleSignInStatus::Canceled:
        return "Canceled";
    case GoogleSignInStatus::Interrupted:
        return "Interrupted";
    case GoogleSignInStatus::SignInRequired:
        return "SignInRequired";
    case GoogleSignInStatus::InvalidAccount:
        return "InvalidAccount";
    case GoogleSignInStatus::InternalError:
        return "InternalError";
    case GoogleSignInStatus::Error:
        return "Error";
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so
    // compilers can warn when a new status lacks a case.
    return "Unknown";
}

GoogleSignInTask::Fault GoogleSignInFault(GoogleSignInStatus status, const std::string& message) {
    return {GoogleSignInError{status, message}, message};
}

GoogleSignInTask RefusedSignIn(GoogleSignInStatus status, const std::string& message) {
    return GoogleSignInTask::FromFault(GoogleSignInFault(status, message));
}

GoogleSignInTask NotSetUpSignIn() {
    return RefusedSignIn(GoogleSignInStatus::DeveloperError, "Google sign-in is not set up in this build");
}

GoogleSignInService::~GoogleSignInService() = default;

std::optional<GoogleSignInError>
GoogleSignInService::SetConfiguration(std::shared_ptr<GoogleSignInConfiguration> configuration) {
    // Compares pointers. A null one is stored while no instance exists, and DefaultInstance later
    // replaces it with an empty record; once the instance exists, null is refused like any other
    // record.
    if (instance_ && configuration != configuration_) {
        return GoogleSignInError{GoogleSignInStatus::DeveloperError,
                                 "The default instance exists already: its configuration cannot be changed"};
    }
    configuration_ = std::move(configuration);
    return std::nullopt;
}

GoogleSignInInstance& GoogleSignInService::DefaultInstance() {
    if (!instance_) {
        if (!configuration_) {
            // Kept in the member rather than a local, so that Configuration() hands out the very
            // record the instance was made with and flags changed there reach it.
            configuration_ = std::make_shared<GoogleSignInConfiguration>();
        }
        instance_ = CreateInstance(configuration_);
    }
    return *instance_;
}

} // namespace Services

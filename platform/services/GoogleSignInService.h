#pragma once

#include "platform/services/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Services {

/// What Google Sign-In is configured with. The service keeps the record it
/// was given (a shared_ptr) and compares records by identity, the very
/// object, not by their fields; callers change the flags of the record set
/// in place before a sign-in, and the default instance reads them then.
struct GoogleSignInConfiguration {
    /// The OAuth client id the ID token is made for.
    std::string WebClientId;
    bool RequestEmail = false;
    bool RequestIdToken = false;
    bool UseGameSignIn = false;
};

/// The text form of a configuration, for the log (the fields; none: empty).
std::string ToString(const std::shared_ptr<GoogleSignInConfiguration>& configuration);

/// Why a Google sign-in did not give a user.
enum class GoogleSignInStatus {
    /// The app is set up wrongly: no client id in this build, or the
    /// configuration changed after the default instance was made.
    DeveloperError,
    NetworkError,
    Timeout,
    /// The user backed out. A sign-in the user cancelled completes canceled;
    /// this status is for the inner error of a fault that says so.
    Canceled,
    Interrupted,
    /// A silent sign-in found no account signed in before.
    SignInRequired,
    InvalidAccount,
    InternalError,
    Error,
};

/// The status's name, for the log ("DeveloperError", ...).
const char* ToString(GoogleSignInStatus status);

/// An error of Google Sign-In. `Message` is fit for the log: never a token.
struct GoogleSignInError {
    GoogleSignInStatus Status = GoogleSignInStatus::Error;
    std::string Message;
};

/// The Google account that signed in.
struct GoogleSignInUser {
    std::string DisplayName;
    std::string Email;
    std::string UserId;
    /// A credential: handed to the authentication service, never logged,
    /// shown or kept.
    std::string IdToken;
};

using GoogleSignInTask = Task<GoogleSignInUser, GoogleSignInError>;
using GoogleSignInSource = TaskCompletionSource<GoogleSignInUser, GoogleSignInError>;

/// A sign-in's fault: the error, its message the fault's text too.
GoogleSignInTask::Fault GoogleSignInFault(GoogleSignInStatus status, const std::string& message);
/// A sign-in refused before it began, faulted at once.
GoogleSignInTask RefusedSignIn(GoogleSignInStatus status, const std::string& message);
/// A sign-in refused because this build has no Google client (DeveloperError).
GoogleSignInTask NotSetUpSignIn();

/// The default instance of Google Sign-In, made with the configuration.
///
/// Threads: call it from the main thread; its tasks complete on any thread.
class GoogleSignInInstance {
public:
    virtual ~GoogleSignInInstance() = default;

    /// Signs in with the user's help (the account picker; on a desktop the
    /// system browser). Asks for what the configuration's flags ask at this
    /// call. Completes with the user; faulted with a GoogleSignInError
    /// (DeveloperError when this build has no client id set up); canceled
    /// when the user backed out (closed the browser tab, denied consent).
    /// One sign-in runs at a time: a new one ends the one still pending,
    /// faulted with Interrupted.
    virtual GoogleSignInTask SignIn() = 0;
    /// Signs in without any interface, with the account signed in before;
    /// faulted with SignInRequired when there is none.
    virtual GoogleSignInTask SignInSilently() = 0;
    /// Forgets the signed-in account here. Nothing to wait for.
    virtual void SignOut() = 0;
    /// Signs out and revokes the game's access to the account.
    virtual void Disconnect() = 0;

    /// The text form of the instance, for the log.
    virtual std::string Description() const = 0;
};

/// Google Sign-In: its configuration and the default instance made with it.
/// The rule about changing the configuration is kept here, the same for
/// every backend; a backend only makes the instance.
///
/// Main thread only.
class GoogleSignInService {
public:
    virtual ~GoogleSignInService();

    /// Sets the configuration. Refused with DeveloperError, changing
    /// nothing, once the default instance exists and `configuration` is
    /// another record than the one set (another object, even with the same
    /// fields); setting the same record again is accepted.
    [[nodiscard]] std::optional<GoogleSignInError>
    SetConfiguration(std::shared_ptr<GoogleSignInConfiguration> configuration);
    /// The record last set (none before the first), its flags changeable
    /// in place.
    const std::shared_ptr<GoogleSignInConfiguration>& Configuration() const { return configuration_; }

    /// The default instance, made on first use with the configuration set
    /// then (an empty record when none was).
    GoogleSignInInstance& DefaultInstance();
    bool HasDefaultInstance() const { return instance_ != nullptr; }

protected:
    /// Makes the default instance. It keeps `configuration` and reads it at
    /// each sign-in.
    virtual std::unique_ptr<GoogleSignInInstance>
    CreateInstance(std::shared_ptr<const GoogleSignInConfiguration> configuration) = 0;

private:
    std::shared_ptr<GoogleSignInConfiguration> configuration_;
    std::unique_ptr<GoogleSignInInstance> instance_;
};

} // namespace Services

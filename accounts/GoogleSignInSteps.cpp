/*
 * Runs the Google sign-in steps on a configuration record that the caller shares and passes in.
 * Sign-in and sign-out both offer that record to the service before they touch the default
 * instance, because an instance made first would be tied to another record. No state is kept here:
 * the service is looked up on each call and checked for null before use.
 */
#include "accounts/GoogleSignInSteps.h"

#include "platform/engine/Log.h"
#include "platform/engine/PrintableText.h"
#include "platform/services/ProvidedClient.h"

#include <cassert>

namespace Game::Accounts {

Services::GoogleSignInService* ProvidedGoogleSignIn() {
    return Services::ProvidedClient<Services::GoogleSignInService>("Google Sign-In");
}

std::shared_ptr<Services::GoogleSignInConfiguration> MakeGoogleSignInConfiguration(const std::string& webClientId) {
    auto configuration = std::make_shared<Services::GoogleSignInConfiguration>();
    configuration->WebClientId = webClientId;
    configuration->RequestEmail = true;
    configuration->RequestIdToken = true;
    return configuration;
}

Services::GoogleSignInInstance*
GoogleSignInInstanceFor(const std::shared_ptr<Services::GoogleSignInConfiguration>& configuration) {
    Services::GoogleSignInService* google = ProvidedGoogleSignIn();
    if (!google) {
        return nullptr;
    }
    if (!google->HasDefaultInstance() && configuration) {
        // Only the assert reads the result, and NDEBUG removes it, hence maybe_unused.
        [[maybe_unused]] const auto refused = google->SetConfiguration(configuration);
        assert(!refused); // always taken while there is no instance
    }
    return &google->DefaultInstance();
}

std::optional<Services::GoogleSignInTask>
StartGoogleSignIn(const std::shared_ptr<Services::GoogleSignInConfiguration>& configuration, GoogleSignInKind kind,
                  const std::function<void()>& beforeCall) {
    assert(configuration);
    Services::GoogleSignInService* google = ProvidedGoogleSignIn();
    if (!google) {
        return std::nullopt;
    }
    if (const auto refused = google->SetConfiguration(configuration)) {
        Engine::Log::Error("Google Sign-In refused the configuration: " + refused->Message);
        return std::nullopt;
    }
    Services::GoogleSignInConfiguration& set = *google->Configuration();
    // Later calls reuse the record, so both flags are written each time: after Games left
    // RequestIdToken false, Interactive sets it back to true and UseGameSignIn to false.
    set.UseGameSignIn = kind == GoogleSignInKind::Games;
    set.RequestIdToken = kind != GoogleSignInKind::Games;
    // Reached only once the record was accepted, so a refused call adds no progress line.
    if (beforeCall) {
        beforeCall();
    }
    Services::GoogleSignInInstance& instance = google->DefaultInstance();
    return kind == GoogleSignInKind::Silent ? instance.SignInSilently() : instance.SignIn();
}

std::string SignInFaultReport(const Services::GoogleSignInTask& task, bool cloudAuth) {
    Services::GoogleSignInService* google = ProvidedGoogleSignIn();
    // HasDefaultInstance() is asked first because DefaultInstance() would make one merely for a
    // report.
    const std::string instance =
        google && google->HasDefaultInstance() ? google->DefaultInstance().Description() : std::string();
    // Fixed log text: keep it letter for letter.
    return std::string("[AuthManager], [OnAuthenticationFinished] :") +
           "\nStatus: " + Services::ToString(task.Status()) + ", " + "\nGoogleSignIn.DefaultInstance : " + instance +
           ", " + "\nFirebaseAuth : " + (cloudAuth ? "FirebaseAuth" : "") +
           "\nGoogleSignIn.Configuration : " + Services::ToString(google ? google->Configuration() : nullptr) +
           "\nException: " + Engine::InlineText(task.GetFault().text) + " ";
}

} // namespace Game::Accounts

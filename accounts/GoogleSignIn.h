#pragma once

#include "accounts/GoogleSignInSteps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/CloudBackend.h"
#include "platform/services/GoogleSignInService.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

/// A Google sign-in that reports each step in an information text on screen
/// and in the log: it signs in to Google and then to the cloud, and changes
/// nothing else (no flag, no download, no screen). Reached only through
/// authored bindings.
///
/// Within one run only one component can configure Google Sign-In: after
/// the account manager (or this one before it was enabled again, which
/// builds a new record) made the default instance, this one's sign-ins are
/// refused with a developer error.
class GoogleSignIn final : public Engine::Component {
public:
    // Authored.
    /// The information text; each step appends a line.
    Engine::Ref<Engine::UI::Text> infoText;
    std::string webClientId;

    void SignInWithGoogle();
    void OnSignIn();
    void OnSignInSilently();
    void OnGamesSignIn();
    void SignOutFromGoogle();
    void OnSignOut();
    void OnDisconnect();

protected:
    void OnEnabled() override;

private:
    using CloudSignInTask = Services::Task<Services::CloudUserRef, Services::AuthError>;

    void CheckFirebaseDependencies();
    void DependencyCheck_Finished(const Services::Task<Services::DependencyStatus>& check);
    void StartSignIn(Game::Accounts::GoogleSignInKind kind, const char* information);
    void OnAuthenticationFinished(const Services::GoogleSignInTask& task);
    void SignInWithGoogleOnFirebase(const std::string& idToken);
    void AddToInformation(const std::string& str);

    Services::CloudAuth* _auth = nullptr;
    std::shared_ptr<Services::GoogleSignInConfiguration> _configuration;
};

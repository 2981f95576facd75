#pragma once

#include "accounts/GoogleSignInSteps.h"
#include "accounts/IAccountScreens.h"
#include "accounts/UnsentCoins.h"
#include "economy/Economics/CurrencyWallet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SingleInstance.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/CloudBackend.h"
#include "platform/services/CloudDatabase.h"
#include "platform/services/GoogleSignInService.h"

#include <memory>
#include <optional>
#include <string>

/// The account manager: connects the game to the cloud's authentication
/// service (who the player is) and database (the player's profile). One for
/// the whole run: published as Instance() and kept across scene loads; the
/// copy a later load brings hands the survivor the screens of its scene and
/// destroys itself.
///
/// It keeps the signed-in flag (the integer under `IS_USER_LOGED_IN` in the
/// preferences store, 1 meaning signed in; it goes to 0 when the cloud
/// session it stands for is gone), writes every change of the coin balance
/// to the signed-in user's profile two seconds of game time later, reads the
/// balance back once after each sign-in (a cloud balance above 0 wins, even
/// over a larger local one), and removes the profile on request.
///
/// No coin is lost to that delay: a change not yet in the cloud is marked in
/// the preferences beside the balance (UNSENT_COINS_OF, the user's id) until
/// the cloud holds that very balance. A marked balance is sent at quit
/// (UploadUnsentCoins), else at the next start of that user's session, and a
/// sign-in of that user sends it instead of reading the cloud's over it.
///
/// The Google and Apple sign-ins end in the after-sign-in sequence: the
/// balance is fetched, then the level-choice screen opens.
///
/// Cloud data: root / "users" / user id / "currency", a number.
///
/// Everything runs on the main thread: the services' completions are brought
/// there (Engine::OnMainThread) and the Apple client answers inside its
/// Update, which the per-frame step calls. Failures are logged or dropped,
/// never shown; no credential is ever logged.
class AuthManager final : public Engine::Component, public Engine::SingleInstance<AuthManager> {
public:
    /// The signed-in user as last seen by Auth_StateChanged; cleared by the
    /// sign-outs and the removal, which end the cloud session.
    Services::CloudUserRef User;

    // Authored.
    /// The Google web client id put into the sign-in configuration (the
    /// build's setting); empty: Google sign-in is not set up.
    std::string webClientId;
    /// The preferences key of the signed-in flag.
    std::string IS_USER_LOGED_IN = "AppleUserId";
    /// The preferences key that names the user whose cloud balance misses a
    /// change of the coins here; absent when the cloud holds the balance.
    static constexpr const char* UNSENT_COINS_OF = Game::Accounts::UnsentCoins::UNSENT_COINS_OF;

    /// The authentication service, once the dependency check found the
    /// cloud available; nullptr before and otherwise.
    Services::CloudAuth* Auth() const { return auth; }

    /// Why signing in cannot work in this build or on this device, for the
    /// sign-in screen to say; nothing while it can (or might: the cloud is
    /// still being checked).
    enum class SignInUnavailable { NotSetUp, NotOnThisDevice };
    std::optional<SignInUnavailable> SignInUnavailableReason() const;

    /// Downloads the cloud balance into the coin wallet (the cloud's wins
    /// when it is above 0). The handle reads empty once it has finished,
    /// which it always does quietly.
    Engine::RoutineHandle RetriveCoins();

    /// Sends the balance at once when it holds coins not yet in the cloud of
    /// the user signed in now; the game quitting calls it, so that a change
    /// still waiting out its two seconds is not left behind. False when
    /// there is nothing to send (or nobody to send it for).
    bool UploadUnsentCoins();

    /// Starts RemoveGameUserAccount on the manager.
    void RemoveGameUser();
    /// Two seconds of game time later, removes the current user's whole
    /// profile, then sets the flag to 0 and the coins to 0 (in that order,
    /// so the zero is not uploaded), whether the removal succeeded or not,
    /// and ends the cloud session.
    Engine::Routine RemoveGameUserAccount();

    // Google sign-in.
    void SignInWithGoogle();
    void OnSignInSilently();
    void OnGamesSignIn();
    /// Signs out of Google and of the cloud, and sets the flag to 0: coin
    /// changes are no longer uploaded; the coins here stay.
    void SignOutFromGoogle();
    void OnDisconnect();

    // Sign in with Apple.
    void SignInWithApple();
    /// Deletes the flag's key, clears User and signs out of the cloud; the
    /// Apple ID stays signed in on the device.
    void SignOutFromApple();
    /// A quick login whose answer changes nothing.
    void SignInWithAppleSilently();

protected:
    void Inject(const Engine::Container& container) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    using CloudSignInTask = Services::Task<Services::CloudUserRef, Services::AuthError>;

    // Start-up.
    Engine::Routine InitFbDatabase();
    void InitializeFirebase();
    void Auth_StateChanged();
    void SignedOutIfTheSessionIsGone();
    void UploadCoinsOfAnEarlierRun();

    // The cloud profile.
    bool IsSignedIn() const;
    Game::Mechanics::Economics::CurrencyWallet* CoinWallet() const;
    void CurrencyWalletOnOnValueChanged(Game::Mechanics::Economics::CurrencyWallet& sender, float e);
    template <class T>
    Engine::Routine UpdateData(T data, std::string folderName);
    /// What a write put where, for its answer.
    struct Written {
        std::string userId;
        std::string folderName;
        nlohmann::json value;
    };
    Services::DatabaseTask Write(const std::string& userId, const std::string& folderName, nlohmann::json value);
    void Write_Finished(Written written, bool succeeded);
    Engine::Routine DownloadCoins();
    Engine::Routine AfterSignIn();
    void EndCloudSession();

    // Google.
    void OnSignIn();
    void OnSignOut();
    void StartGoogleSignIn(Game::Accounts::GoogleSignInKind kind);
    void OnAuthenticationFinished(const Services::GoogleSignInTask& task);
    void SignInWithGoogleOnFirebase(const std::string& idToken);
    void GoogleCloudSignIn_Finished(const CloudSignInTask& task);

    // Apple.
    void AppleLogin_Succeeded(const Services::AppleIdCredential& credential, const std::string& rawNonce);
    void SignInWithAppleOnFirebase(const std::string& appleIdToken, const std::string& rawNonce,
                                   const std::string& authorizationCode);
    void AppleCloudSignIn_Finished(const CloudSignInTask& task);
    void CheckAppleCredentialStatus();

    Services::CloudAuth* auth = nullptr;
    std::optional<Services::DatabaseReference> _dbReference;
    std::unique_ptr<Services::AppleSignInClient> appleSignInClient;
    std::shared_ptr<Services::GoogleSignInConfiguration> _configuration;
    Engine::Ref<Game::Accounts::IAccountScreens> _menuManager;

    std::optional<Services::DependencyStatus> _cloudStatus;
    Game::Accounts::UnsentCoins _unsentCoins;
    bool _earlierRunChecked = false;
    Services::CloudAuth::HandlerId _stateChangedHandler = 0;
    Engine::Ref<Game::Mechanics::Economics::CurrencyWallet> _coinWallet;
};
